# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# What the Windows zip's README.txt says of Windows, filled into README.in.
set(running [[wordsort.exe is a console program and needs nothing beyond Windows itself.
Open a Command Prompt in this folder and type:

    wordsort

In PowerShell, which does not run a program from the current folder by its bare
name, type:

    .\wordsort

or give its whole path from anywhere else.]])
set(status [[A pipe whose reader has gone fails the write
too. In a Command Prompt, "echo %ERRORLEVEL%" shows the status; in PowerShell,
"$LASTEXITCODE".]])
set(licence LICENSE.txt)
set(notices [[The program contains parts of the mingw-w64 and GCC
runtimes: THIRD-PARTY-NOTICES.txt holds their licences and notices.]])
