#pragma once
// The openers of windows by name, read from the client's sources as text: every
// WindowRegistry::open whose window name and before can be followed to literal names, also
// through the helpers that hand a name or a before on to open (their callers are followed in
// turn), a before that hands the window on to a function that sets its properties, and names
// kept in a local, a capture or an array of literals. What cannot be followed is listed.

#include <QString>
#include <QStringList>

#include <vector>

namespace vx::test {

// One way the code opens a window by name.
struct Abertura {
    QString Janela;           // the registered name opened
    QStringList Propriedades; // the dynamic properties its before sets, by name
    QString Origem;           // "client/area/File.cpp:123" of the open, then each caller followed
};

struct Abridores {
    std::vector<Abertura> Aberturas;
    // What could not be followed, "client/area/File.cpp (Function): what", one each.
    QStringList Nao_Lidos;
};

// Reads every source under Raiz/client but the tests.
Abridores Ler_Abridores(const QString &Raiz);

} // namespace vx::test
