// A class's summary as a teacher makes it: 120 students' results files (three
// exercises of twelve tries each) read, summed up, written as CSV and drawn as the
// chart, all in memory.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "banco_comun.h"
#include "exercises/resultados.h"
#include "exercises/resumen.h"

namespace {

constexpr int ALUMNOS = 120;
const char* const TIPOS[] = {"codigo", "decision", "extremo", "borde", "punto", "factor"};

// A try is marked "mal" when (alumno + i) is a multiple of 3, four of every twelve. Types repeat
// every six tries, so both tries of a type share their mark: student 0 fails i = 0, 3, 6 and 9,
// all of them "codigo" or "borde".
std::string archivoDe(int alumno) {
    std::string t = std::string(BOM_UTF8) + CABECERA_PRACTICA;
    for (int e = 0; e < 3; ++e)
        for (int i = 0; i < 12; ++i)
            t += "2027-01-02 10:0" + std::to_string(e) + ":00,Alumno " + std::to_string(alumno) +
                 ",tema3.txt," + std::to_string(e + 1) + ",3,,,recorte,ventana 100 50 300 200 segmento 0 100 400 150," +
                 TIPOS[i % 6] + ",\"¿Código de E1 = (0, 100)? Escribe sus cuatro bits (8 4 2 1) e Intro.\",1,1001,1001,1000," +
                 ((alumno + i) % 3 ? "bien" : "mal") + "\n";
    return t;
}

void resumenDeClase(benchmark::State& estado) {
    banco::preparaBiblioteca();
    Fuente fuente;
    GUI_cargaFuente(PRAC5_CARPETA "/MAC_OS.fnt", &fuente);
    // Built before the timed loop, so that making the texts does not count.
    std::vector<std::string> archivos;
    for (int a = 0; a < ALUMNOS; ++a) archivos.push_back(archivoDe(a));
    for (auto _ : estado) {
        // Fresh on each pass; kept outside the loop, the rows of earlier passes would pile up and
        // each summary would cost more than the last.
        std::vector<std::vector<std::string>> filas;
        for (const std::string& a : archivos) {
            const LecturaResultados l = leeResultados(a);
            filas.insert(filas.end(), l.filas.begin(), l.filas.end());
        }
        const Resumen r = resume(filas);
        benchmark::DoNotOptimize(csvResumen(r));
        // The height depends on the summary, so making and freeing the bitmap is part of the
        // measured time.
        BITMAP* b = create_bitmap(ANCHO_GRAFICO, altoGrafico(r));
        dibujaGrafico(r, &fuente, b);
        destroy_bitmap(b);
    }
}
BENCHMARK(resumenDeClase)->Unit(benchmark::kMillisecond);

}  // namespace
