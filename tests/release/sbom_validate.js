// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Validates a CycloneDX 1.6 JSON SBOM with the CycloneDX project's own validator, offline, and
// checks that each licence id in it, alone or in an expression, is one that SPDX lists, and that no
// two of its components share a bom-ref (which the schema cannot say).
//   node sbom_validate.js FOLDER SBOM   FOLDER: where npm installed the validator
'use strict'
const fs = require('fs')
const path = require('path')
const [folder, sbom] = process.argv.slice(2)
const modules = path.join(folder, 'node_modules')
const cdx = require(path.join(modules, '@cyclonedx', 'cyclonedx-library'))
const text = fs.readFileSync(sbom, 'utf8')
const spdx = JSON.parse(fs.readFileSync(path.join(modules, '@cyclonedx', 'cyclonedx-library',
  'res', 'schema', 'spdx.SNAPSHOT.schema.json'), 'utf8')).enum

// Each licence id and exception of `expr`, an SPDX expression; LicenseRef- ids are the SBOM's own.
function unknownIds (expr) {
  return expr.replace(/[()]/g, ' ').split(/\s+/)
    .filter(w => w && !['AND', 'OR', 'WITH'].includes(w))
    .filter(w => !/^LicenseRef-[A-Za-z0-9.-]+$/.test(w) && !spdx.includes(w))
}

const faults = []
const refs = new Set()
function walk (components) {
  for (const c of components || []) {
    if (refs.has(c['bom-ref'])) faults.push(`two components have the bom-ref "${c['bom-ref']}"`)
    refs.add(c['bom-ref'])
    for (const l of c.licenses || []) {
      const expr = l.expression !== undefined ? l.expression : (l.license || {}).id
      if (expr === undefined) continue
      for (const id of unknownIds(expr)) faults.push(`${c['bom-ref']}: SPDX lists no licence "${id}"`)
    }
    walk(c.components)
  }
}

// The schema of CycloneDX 1.6, by the version string the library keys its schemas with.
const validator = new cdx.Validation.JsonStrictValidator('1.6')
validator.validate(text).then(errors => {
  if (errors !== null) {
    // An enum's every allowed value (SPDX's whole list, for a licence id) would bury the fault.
    for (const e of errors) if (e.params && e.params.allowedValues) e.params.allowedValues = '…'
    faults.push('the CycloneDX 1.6 validator: ' + JSON.stringify(errors, null, 2))
  }
  const bom = JSON.parse(text)
  walk([bom.metadata.component])
  walk(bom.components)
  if (faults.length) {
    console.error(`${sbom}:\n` + faults.join('\n'))
    process.exit(1)
  }
  console.log(`${sbom}: valid CycloneDX 1.6; every licence id is SPDX's`)
}, e => { console.error(`${sbom}: cannot validate: ${e}`); process.exit(1) })
