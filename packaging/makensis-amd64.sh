#!/usr/bin/env bash
# makensis making a 64-bit Unicode installer (the names are Russian; a 64-bit Windows, or Wine, needs no
# 32-bit layer for it) from a script in UTF-8. CPack cannot pass an argument with a space, so it runs this.
exec makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" "$@"
