#!/usr/bin/env bash
# makensis making a Unicode installer from a script in UTF-8: the installer's names are Russian. CPack
# cannot pass an argument with a space, so it runs this.
exec makensis -INPUTCHARSET UTF8 "-XUnicode true" "$@"
