// The reading of openers from sources, on small sources written for each form it follows and
// for the forms it reports instead.

#include "client/shell/tests/Abridores_de_Janelas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The openings read from one source file client/area/F.cpp, as "Window: A,B" each.
struct Leitura_da_Fonte {
    // Each entry has the form "TfrmB: ID_Pedido,ReadOnly"; an opener that sets no property keeps
    // the trailing space, as in "TfrmC: ".
    QStringList aberturas;
    QStringList naoLidos;
};

// Writes the code into a temporary tree shaped like the client's, runs Ler_Abridores on its root
// and flattens the result to strings, so a whole reading can be compared with one EXPECT_EQ.
// Origem is dropped, so no test here checks the recorded locations.
Leitura_da_Fonte lerFonteDeAbridores(const QByteArray &codigo)
{
    // The directory and both sources are removed when this local goes out of scope, so everything
    // needed must be copied into the result before returning.
    QTemporaryDir raiz;
    QDir(raiz.path()).mkpath(QStringLiteral("client/area/tests"));
    QFile f(raiz.filePath(QStringLiteral("client/area/F.cpp")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(codigo);
    f.close();
    // A test's opener is no opener of the client.
    QFile t(raiz.filePath(QStringLiteral("client/area/tests/FTest.cpp")));
    EXPECT_TRUE(t.open(QIODevice::WriteOnly));
    // Were the tests directory read, an extra "TfrmTeste: " would turn up in the result of each
    // call and break the exact list comparisons.
    t.write("void t() { vx::WindowRegistry::instance().open(QStringLiteral(\"TfrmTeste\"), nullptr); }\n");
    t.close();
    const Abridores lidos = Ler_Abridores(raiz.path());
    Leitura_da_Fonte r;
    for (const Abertura &a : lidos.Aberturas)
        r.aberturas << a.Janela + QStringLiteral(": ") + a.Propriedades.join(QLatin1Char(','));
    r.naoLidos = lidos.Nao_Lidos;
    return r;
}

struct Forma_de_Abridor {
    const char *forma;
    const char *codigo;
    QStringList aberturas;
};

class Abridores_de_Janelas : public ::testing::TestWithParam<Forma_de_Abridor> {};

TEST_P(Abridores_de_Janelas, FollowsTheForm)
{
    const Leitura_da_Fonte r = lerFonteDeAbridores(GetParam().codigo);
    // QStringList equality is order-sensitive, so a form fixes the order of the openers and of the
    // properties inside each as well as their names.
    EXPECT_EQ(r.aberturas, GetParam().aberturas);
    EXPECT_TRUE(r.naoLidos.isEmpty()) << r.naoLidos.join(QLatin1Char('\n')).toStdString();
}

// The expectations follow the text, not its execution: both names of a ternary and each element of
// an indexed array count, whatever the condition or index would be at run time. In the third form
// Botao("TfrmD", ...) supplies janela, which the lambda captures as classe, and its before leads
// through Definir to "Definido". In the last, Flag_Grid comes from Procurar itself and
// Retornar_Item from its caller's lambda. The property read in the second lambda of the first form
// adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Formas, Abridores_de_Janelas,
    ::testing::Values(
        Forma_de_Abridor{"literal name and lambda, comments and other calls aside",
             R"(// vx::WindowRegistry::instance().open("TfrmComentario", this, [](QWidget &w) { w.setProperty("X", 1); });
void TfrmA::btnClick()
{
    const QString texto = "open(";
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmB"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido", pedido);
        if (soLeitura)
            janela.setProperty("ReadOnly", true);
    }, [&](QWidget &janela) { lido = janela.property("Saida").toInt(); });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmC"), this);
    cds.open();
})",
             {"TfrmB: ID_Pedido,ReadOnly", "TfrmC: "}},
        Forma_de_Abridor{"a helper given the name and the before, a default argument, callers in its file",
             R"(namespace {
void abrir(const QString &classe, QWidget *dono, const std::function<void(QWidget &)> &campos,
           const std::function<void(QWidget &)> &depois = {})
{
    vx::WindowRegistry::instance().open(classe, dono, campos, depois);
}
} // namespace
void Abrir_Lote(QWidget *Dono)
{
    abrir(QStringLiteral("TfrmLote"), Dono, [&](QWidget &w) { w.setProperty("Serie_Lote", serie); });
})",
             {"TfrmLote: Serie_Lote"}},
        Forma_de_Abridor{"a capture, a local, a ternary name, an array of names and a setter function",
             R"(void Definir(QWidget &janela, int valor) { janela.setProperty("Definido", valor); }
TfrmA::TfrmA(QWidget *owner) : QDialog(owner), timer_{this}
{
    Botao("TfrmD", [](QWidget &janela) { Definir(janela, 1); });
}
void TfrmA::Botao(const char *janela, std::function<void(QWidget &)> antes)
{
    vx::onClick(b, [this, classe = QString::fromLatin1(janela), antes = std::move(antes)] {
        vx::WindowRegistry::instance().open(classe, this, antes);
    });
}
void TfrmA::Imprimir()
{
    const QString nome = QStringLiteral("TRptE");
    auto &registro = vx::WindowRegistry::instance();
    const char *const medidas[] = {"Espessura", "Largura"};
    registro.open(nome, this, [&](QWidget &w) {
        for (int i = 0; i < 2; ++i)
            w.setProperty(medidas[i], 0);
        w.setProperty(produtivo ? "Produtivos" : "Improdutivos", true);
    });
})",
             {"TfrmD: Definido", "TRptE: Espessura,Largura,Produtivos,Improdutivos"}},
        Forma_de_Abridor{"a before that hands the window to its own parameter; a name from a function",
             R"(class TfrmLista : public QDialog {
public:
    static QString nomeJanela() { return QStringLiteral("TfrmLista"); }
};
Escolha Procurar(QWidget *Dono, const std::function<void(QWidget &)> &Opcoes)
{
    vx::WindowRegistry::instance().open(TfrmLista::nomeJanela(), Dono, [&](QWidget &w) {
        w.setProperty("Flag_Grid", true);
        if (Opcoes)
            Opcoes(w);
    });
}
void TfrmA::Procurar_Pedido()
{
    Procurar(this, [](QWidget &w) { w.setProperty("Retornar_Item", true); });
})",
             {"TfrmLista: Flag_Grid,Retornar_Item"}}));

TEST(Abridores_de_Janelas, NamesWhatItCannotFollow)
{
    // Item.Janela is a member of a run-time argument and it.key() comes from a map, so neither
    // leads to a literal; Preencher has no body in this source, so what it sets on the window is
    // unknown.
    const Leitura_da_Fonte r = lerFonteDeAbridores(R"(void TfrmMain::Item(const Item_Menu &Item)
{
    vx::WindowRegistry::instance().open(QString::fromUtf8(Item.Janela), this);
}
void TfrmA::Escolher(const QVariantMap &Entradas)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmB"), this, [&](QWidget &j) {
        for (auto it = Entradas.cbegin(); it != Entradas.cend(); ++it)
            j.setProperty(it.key().toLatin1().constData(), it.value());
        Preencher(j);
    });
})");
    EXPECT_EQ(r.naoLidos, QStringList({"client/area/F.cpp (TfrmMain::Item): window name QString::fromUtf8(Item.Janela)",
                                       "client/area/F.cpp (TfrmA::Escolher): setProperty(it.key().toLatin1().constData(), ...)",
                                       "client/area/F.cpp (TfrmA::Escolher): the window handed to Preencher"}));
    // TfrmMain::Item adds no opener, as its window name is unknown, whereas TfrmB keeps its entry
    // with an empty property list although two parts of its before were reported.
    EXPECT_EQ(r.aberturas, QStringList({"TfrmB: "})) << "what it could read of the opener still counts";
}

} // namespace
