#!/bin/bash
# Every Russian string literal of the program stands inside Qt's translation
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, QT_TR_NOOP), so that
# a text added later cannot show untranslated in another language. Each
# literal outside is named with its file and line.
#   untranslated_text_test.sh SOURCE_ROOT [FOLDER…]
# The folders are under SOURCE_ROOT (src/window src/main.cpp …); all of src/
# when none is given.
set -euo pipefail
root="$1"
shift
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src)
cd "$root"

# Literals that are data, not words, and stay as they are in every language:
#   П, C | П    the label of the scheme C^T | П^T over the cost row, a name
#               of a part of the tableau like B, G or NB
#   &Русский    Вид → Язык names each language in its own tongue, so that a
#               user who cannot read the window's finds his own
#   от, до, строка, теневая цена
#               the headers of Правка → Копировать анализ, the same in every
#               language, since a spreadsheet's formulas name them
allowed='П
C | П
&Русский
от
до
строка
теневая цена'

mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
ALLOWED="$allowed" perl -CSD -e '
  use strict;
  use warnings;
  use Encode qw(decode_utf8);
  my %allowed = map { $_ => 1 } split /\n/, decode_utf8($ENV{ALLOWED});
  my %translating = map { $_ => 1 } qw(tr translate QT_TRANSLATE_NOOP QT_TR_NOOP QT_TRANSLATE_NOOP3);
  my $found = 0;
  for my $file (@ARGV) {
    open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!";
    local $/;
    my $code = <$in>;
    close $in;
    # The calls open around the current place, innermost last: the name
    # before each "(", empty for a parenthesis that is no call.
    my @calls;
    my $line = 1;
    my $name = "";  # the name just before, if the token before was one
    while ($code =~ m{\G(?:
        (\s+)                                       # 1 space, a line end among it
      | //[^\n]*                                    # a line comment
      | (/\*.*?\*/)                                 # 2 a block comment
      | (?:u8|[uUL])?R"([^(\s]*)\((.*?)\)\3"        # 3, 4 a raw string
      | (?:u8|[uUL])?"((?:[^"\\\n]|\\.)*)"          # 5 a string
      | \x27(?:[^\x27\\\n]|\\.)*\x27                # a character
      | ([A-Za-z_]\w*)                              # 6 a name
      | (\()                                        # 7
      | (\))                                        # 8
      | .
    )}gsx) {
      my $token = $&;
      $line += ($token =~ tr/\n//);
      next if defined $1;
      if (defined $4 || defined $5) {
        my $text = defined $4 ? $4 : $5;
        my $inside = @calls && $translating{$calls[-1]};
        if (!$inside && $text =~ /\p{Cyrillic}/ && !$allowed{$text}) {
          my $at = $line - ($token =~ tr/\n//);
          print STDERR "untranslated: $file:$at: \"$text\"\n";
          $found++;
        }
      } elsif (defined $7) {
        push @calls, $name;
      } elsif (defined $8) {
        pop @calls;
      }
      $name = defined $6 ? $6 : "";
    }
  }
  if ($found) {
    print STDERR "untranslated: $found Russian literals outside tr() or translate\n";
    exit 1;
  }
  print "untranslated: every Russian literal goes through the translation\n";
' "${files[@]}"
