#!/usr/bin/env bash
# Rules of the source tree that no compiler checks: includes are written from the
# project's include roots, never with "../"; only the painter draws through the
# library above the platform; the toolkit's files and the headers never include
# the umbrella gui/gui.h; the toolkit keeps no hidden state; and every
# parametrised test shows a readable parameter in the test list, never a raw byte
# dump. Usage:
#   reglas.sh SOURCE_DIR [GTEST_PROGRAM...]
set -uo pipefail
fuente=$1
shift
fallos=0

relativos=$(cd "$fuente" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' \
  --include='*.c' --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inc' \
  --exclude-dir='.git' --exclude-dir='build*' --exclude-dir='node_modules' .)
if [ -n "$relativos" ]; then
  echo "Includes con \"../\" (se escriben desde las raíces del proyecto):"
  echo "$relativos"
  fallos=1
fi

# The painter (gui/pintor.cpp) is the only caller of the library's drawing above
# the platform: no other file of the program's layers draws through Allegro.
# (Making and releasing bitmaps, palettes and picture files stay the library's
# calls where they are: see gui/pintor.h.)
dibujo='putpixel|_putpixel[0-9]*|getpixel|_getpixel[0-9]*|line|fastline|hline|vline|rect|rectfill|circle|circlefill|ellipse|ellipsefill|arc|spline|floodfill|polygon|triangle|do_line|do_circle|do_ellipse|do_arc|blit|masked_blit|stretch_blit|masked_stretch_blit|draw_[a-z_]*sprite[a-z_]*|rotate_[a-z_]*sprite[a-z_]*|pivot_[a-z_]*sprite[a-z_]*|stretch_sprite|clear_bitmap|clear_to_color|clear|textout[a-z_]*|textprintf[a-z_]*|drawing_mode|xor_mode|solid_mode'
pintores=$(cd "$fuente" && for d in canvas exercises shell gui geometry; do
  find "$d" -name '*.cpp' -o -name '*.h'; done | grep -v '^gui/pintor\.cpp$' | sort |
  xargs perl -ne 's{//.*}{}; print "$ARGV:$.: $_" if /(?<![A-Za-z0-9_.>:])(?:'"$dibujo"')\s*\(/; close ARGV if eof')
if [ -n "$pintores" ]; then
  echo "Llamadas de dibujo de Allegro fuera del pintor (gui/pintor.h) y de platform/:"
  echo "$pintores"
  fallos=1
fi

# The toolkit's files include the headers they use, never the umbrella gui/gui.h,
# and no header of the program includes it: it is a convenience for the .cpp files
# of the layers above.
paraguas=$(cd "$fuente" && { find gui -name '*.cpp' -o -name '*.h' | grep -v '^gui/gui\.h$'
  find canvas exercises shell geometry platform -name '*.h'; } | sort |
  xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(gui/)?gui\.h"')
if [ -n "$paraguas" ]; then
  echo "Incluyen gui/gui.h (el conjunto de herramientas y las cabeceras incluyen lo que usan):"
  echo "$paraguas"
  fallos=1
fi

# No hidden state in the toolkit: what its calls keep lives in the context the
# program owns (gui/contexto.h). A .cpp of gui/ defines no mutable object at file
# scope and no mutable static inside a function; a static that is const, a
# constexpr and a pointer to const are fine. The one exception is named here: the
# message catalogue's table, loaded at start-up and only read after it
# (gui/traduce.cpp, catalogoCargado).
ocultos=$(cd "$fuente" && find gui -name '*.cpp' | sort | xargs perl -ne '
  s{//.*}{};
  my $l = $_;
  if ($l =~ /^\s+static\s/) {
    print "$ARGV:$.: $l" unless $l =~ /^\s+static\s+(constexpr|const)\s/ && $l !~ /\*\s*const\s/;
  } elsif ($l =~ /^(static\s+|thread_local\s+)?[A-Za-z_]/ &&
           $l !~ /^(const|constexpr|inline constexpr|using|struct|class|enum|namespace|template|typedef|extern|return|case|default|public|private|protected|friend)\b/) {
    my ($antes) = $l =~ /^([^=;{]*)/;
    print "$ARGV:$.: $l" if $antes !~ /\(/ && $l =~ /^[A-Za-z_][\w:<>,\s*&]*?[\s*&]\w+\s*(\[[^\]]*\])?\s*(=|\{|;)/;
  }
  close ARGV if eof' | grep -v '^gui/traduce\.cpp:[0-9]*: *static Catalogo\* const catalogo = new Catalogo;')
if [ -n "$ocultos" ]; then
  echo "Estado oculto en el conjunto de herramientas (va en ContextoGui, gui/contexto.h):"
  echo "$ocultos"
  fallos=1
fi

for programa in "$@"; do
  if ! lista=$("$programa" --gtest_list_tests 2>&1); then
    echo "$programa --gtest_list_tests falló:"
    echo "$lista"
    fallos=1
    continue
  fi
  volcados=$(grep -- '-byte object <' <<<"$lista")
  if [ -n "$volcados" ]; then
    echo "Pruebas de $(basename "$programa") cuyo parámetro se muestra como bytes (denle un PrintTo):"
    echo "$volcados"
    fallos=1
  fi
done
exit "$fallos"
