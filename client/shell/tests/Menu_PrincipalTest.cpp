// The main window's menu, status bar clock, exit and change of company, the items that do
// more than open a window, the menu catalogue the server grants from, and the refresh of
// the updater executable against a real FTP server.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Ufrm_Empresas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/files/VersionStamp.h"
#include "platform/ftp/tests/LocalFtpServer.h"
#include "platform/update/ExecutableUpdate.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSysInfo>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// One fixture line split at its bars: the name of the menu holding the item, the item's object
// name and its caption. The menu field is empty for an item of the bar itself.
struct Linha_Lista {
    QString menu, nome, legenda;
};

// The menu as the fixture beside this file lists it.
QList<Linha_Lista> listaDoMenu()
{
    // The test registration gives the source folder; a compiler cache may make __FILE__ relative.
    const QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
    // Without VX_SOURCE_DIR the fixture is looked for beside this source file at the path the
    // compiler recorded, so a relative path works only from a matching working directory.
    QFile f(raiz.isEmpty()
                ? QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("Menu_Principal_Itens.txt"))
                : raiz + QStringLiteral("/client/shell/tests/Menu_Principal_Itens.txt"));
    // Opened without the Text flag, so line ends are not converted: a carriage return would stay
    // at the end of the caption and break the comparison.
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Menu_Principal_Itens.txt not found"));
    QList<Linha_Lista> linhas;
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (l.startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept here, unlike the empty lines above. "|PG|Vandrelux" gives three
        // fields with an empty menu name, which equals the null name arvore passes for the top
        // level.
        const QStringList c = l.split(QLatin1Char('|'));
        if (c.size() != 3)
            fail(QStringLiteral("bad fixture line: ") + l);
        linhas.append({c[0], c[1], c[2]});
    }
    return linhas;
}

// The same three fields as Linha_Lista, but read from the live menu. The action pointer is
// borrowed from the window's menu, so a node must not be used after that window is gone.
struct No_Menu {
    QString menu, nome, legenda;
    QAction *acao;
};

// Every action of the bar, depth first in menu order, with the name of the menu holding it.
void percorrer(const QList<QAction *> &acoes, const QString &menu, QList<No_Menu> &saida)
{
    for (QAction *a : acoes) {
        // The node goes in before its children, so a menu is followed by its whole content.
        // Separators are actions too and would be counted like items.
        saida.append({menu, a->objectName(), a->text(), a});
        if (a->menu())
            percorrer(a->menu()->actions(), a->objectName(), saida);
    }
}

QList<No_Menu> arvore(TfrmMain &m)
{
    QList<No_Menu> nos;
    // The bar has no action of its own, so its items get an empty menu name; deeper items get the
    // object name of the action that opens their menu.
    percorrer(m.menuBar()->actions(), QString(), nos);
    return nos;
}

// Looks at each action's own visible flag, not at whether its menus are open or shown. A visible
// item inside a hidden menu is therefore still listed, which is why the tests name the parent
// menus as well.
QStringList visiveis(TfrmMain &m)
{
    QStringList nomes;
    for (const No_Menu &n : arvore(m))
        if (n.acao->isVisible())
            nomes << n.nome;
    nomes.sort();
    return nomes;
}

// Counterpart of visiveis for the expected side: sorting both lists lets a test write the names in
// any order.
QStringList ordenados(QStringList nomes)
{
    nomes.sort();
    return nomes;
}

// Callers use the pointer without checking it, so a name that is not in the menu is reported here,
// with the name in the message.
QAction *item(TfrmMain &m, const char *nome)
{
    QAction *a = Acao_Item_Menu(*m.menuBar(), QString::fromLatin1(nome));
    if (!a)
        fail(QStringLiteral("no menu item ") + QLatin1String(nome));
    return a;
}

// The root tag of each recorded command, in the order received. Input that does not parse as XML
// gives an empty name, so it still shows up in an exact comparison of the list.
QStringList commandNames(TestServer &server)
{
    QStringList names;
    for (const RecordedCommand &c : server.commands()) {
        QDomDocument d;
        d.setContent(c.input);
        names << d.documentElement().tagName();
    }
    return names;
}

// The access data of user 1 with both fixture companies, as the server would answer it.
const char *Acesso = "<verificar_acesso><id_entidade>1</id_entidade><descricao_entidade>Ana Lima</descricao_entidade>"
                     "<login_entidade>ana</login_entidade><senha_entidade>vxs1-sessao</senha_entidade>"
                     "<empresa><id_empresa>1</id_empresa><razao_social_empresa>Aços Matriz</razao_social_empresa></empresa>"
                     "<empresa><id_empresa>2</id_empresa><razao_social_empresa>Aços Filial</razao_social_empresa></empresa>"
                     "</verificar_acesso>";

// The canned access data carrying the test session's credential, as a real login's would.
QString acesso(TestServer &server)
{
    // The text replaced here must match the password element of Acesso letter for letter;
    // otherwise the replacement finds nothing and the canned value goes out unchanged.
    return QString::fromUtf8(Acesso).replace(QStringLiteral("vxs1-sessao"), server.sessionCredential());
}

// Company 1 gets one item and company 2 two others, with none in common, so a test can tell from
// the visible menu which company's grants were applied. The ids are looked up by name; a name
// missing from CA_Menu would insert no grant and raise no error.
QString grants()
{
    return QStringLiteral(
        "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Ana Lima', 'ana', 'S');"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CQ_SkipLote';"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 2, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu IN ('CE_Produto', 'FI_Banco');");
}

// Expected after the menu step for either company, whatever is granted. The list is not sorted, so
// it has to pass through ordenados before it is compared.
const QStringList Sempre_Visiveis = {"AlterarSenha", "AlterarEmpresaAtual", "PG", "menu_Saida", "CA_People_Finder"};

} // namespace

// Names and captions are gathered in the same loop, so the entry at one position of the first list
// belongs to the same position of the second: "CE" is "Estoque", "menu_Saida" is "Sair".
TEST(MainMenu, TopLevel_FourteenItemsInOrder)
{
    ClientSession session;
    QStringList nomes, legendas;
    for (QAction *a : session.main().menuBar()->actions()) {
        nomes << a->objectName();
        legendas << a->text();
    }
    EXPECT_EQ(nomes, QStringList({"PG", "CE", "CO", "PR", "CQ", "FA", "VD", "PT", "FI", "Livros_Fiscais", "Contabilidade",
                                  "Custos1", "AtivoFixo1", "menu_Saida"}));
    EXPECT_EQ(legendas, QStringList({"Vandrelux", "Estoque", "Compras", "Produção", "Qualidade", "Faturamento", "Vendas",
                                     "Portaria", "Financeiro", "Livros Fiscais", "Contabilidade", "Custos", "Ativo Fixo", "Sair"}));
    EXPECT_EQ(session.main().menuBar()->actions().last()->menu(), nullptr) << "Sair has no submenu";
}

// Compares the live tree with the fixture in both directions: each listed item must be in the tree
// once, and equal sizes rule out extra items. A new menu item therefore needs its line in the
// fixture too.
TEST(MainMenu, EveryListedItem_ExistsOnceUnderItsMenuWithItsCaptionInOrder)
{
    ClientSession session;
    const QList<No_Menu> nos = arvore(session.main());
    QHash<QString, int> vezes;
    QHash<QString, No_Menu> porNome;
    QHash<QString, QStringList> ordemNaArvore;
    for (const No_Menu &n : nos) {
        // Counted apart from porNome, because insert keeps just the last node of a repeated name
        // and would hide the duplicate.
        ++vezes[n.nome];
        porNome.insert(n.nome, n);
        ordemNaArvore[n.menu] << n.nome;
    }
    const QList<Linha_Lista> lista = listaDoMenu();
    QHash<QString, QStringList> ordemNaLista;
    for (const Linha_Lista &l : lista) {
        // value gives 0 for a name the tree lacks, so a missing item fails here as a doubled one
        // does.
        EXPECT_EQ(vezes.value(l.nome), 1) << l.nome.toStdString();
        EXPECT_EQ(porNome.value(l.nome).menu, l.menu) << l.nome.toStdString();
        EXPECT_EQ(porNome.value(l.nome).legenda, l.legenda) << l.nome.toStdString();
        ordemNaLista[l.menu] << l.nome;
    }
    EXPECT_EQ(nos.size(), lista.size()) << "the menu holds items the list does not";
    // Order is compared within each menu. The fixture may list whole menus in another sequence,
    // but two items swapped under the same menu make the hashes differ.
    EXPECT_EQ(ordemNaArvore, ordemNaLista);
    // A menu's action and the QMenu carry the same name.
    EXPECT_EQ(item(session.main(), "Inspees1")->menu()->objectName(), QStringLiteral("Inspees1"));
}

// No menu step has run yet, so no grant has been applied; the exit is the one item offered before
// that.
TEST(MainMenu, AtStartUp_OnlySairIsVisible)
{
    ClientSession session;
    EXPECT_EQ(visiveis(session.main()), QStringList{"menu_Saida"});
}

TEST(MainMenu, AfterTheMenuStep_TheFixedItemsAndTheGrantWithItsMenusOnly)
{
    ClientSession session(grants(), 0, 0);
    session.server.logIn(1, 0); // what the login dialog's "verificar_acesso" opened
    // The answer has to be in place before Selecionar_Empresa_e_Menu runs, since the company
    // dialog offers the companies it carries.
    session.server.reply("Geral", "verificar_acesso", acesso(session.server));
    Modals modals;
    // The index counts from zero in the answered companies: 0 picks company 1 here, and 1 picks
    // company 2 in the test of the change.
    scriptCompany(modals, 0);
    session.main().Selecionar_Empresa_e_Menu();
    // An ASSERT, because the visible items expected below hold for company 1 alone.
    ASSERT_EQ(session.main().Empresa_Atual, 1);
    // The one grant is CQ_SkipLote. Inspees1 and CQ appear because they are the menus on the way
    // down to it; a granted item under hidden menus could not be reached.
    EXPECT_EQ(visiveis(session.main()), ordenados(Sempre_Visiveis + QStringList{"CQ_SkipLote", "Inspees1", "CQ"}));
    // The company and the user in the status bar.
    EXPECT_EQ(session.main().Texto_Painel(0), QStringLiteral(" Aços Matriz"));
    EXPECT_EQ(session.main().Texto_Painel(1), QStringLiteral("Ana Lima"));
}

TEST(MainMenu, ChangeOfCompany_ReReadsAccessRunsTheMenuQueryAndRecounts)
{
    ClientSession session(grants(), 1, 1);
    TfrmMain &m = session.main();
    m.Login_Entidade_Atual = QStringLiteral("ana");
    m.Senha_Entidade_Atual = QStringLiteral("vxs1-sessao");
    session.server.reply("Geral", "verificar_acesso", acesso(session.server));
    int recontagens = 0;
    // The hook is replaced by a counter, so the test sees that a recount was asked for without
    // running the real one.
    m.Atualizar_Assinatura_Eletronica = [&] { ++recontagens; };
    // Shows an item that company 2 does not grant. Its absence from the list expected below proves
    // that the change hides the old company's items before showing the new ones.
    m.Exibir_Item_Menu(QStringLiteral("CQ_SkipLote"));
    // Any value would do as long as it is still there afterwards: a full login might set the
    // resource again, a change of company must not.
    m.Recurso_Atual = 4;

    Modals modals;
    scriptCompany(modals, 1);
    item(m, "AlterarEmpresaAtual")->trigger();
    EXPECT_EQ(m.Empresa_Atual, 2);
    // The whole list is compared, so the order counts as well: access is read first, then the menu
    // of the chosen company, and nothing else is asked.
    EXPECT_EQ(commandNames(session.server), QStringList({"verificar_acesso", "select_menu"}));
    EXPECT_TRUE(session.server.commands().back().input.contains(QStringLiteral("<empresa>2</empresa>")));
    // CE_Produto brings its menu CE with it, and FI_Banco brings both Bancos1 and FI.
    EXPECT_EQ(visiveis(m), ordenados(Sempre_Visiveis + QStringList{"CE", "CE_Produto", "FI", "Bancos1", "FI_Banco"}));
    EXPECT_EQ(recontagens, 1);
    EXPECT_EQ(m.Recurso_Atual, 4) << "nothing else of the login runs";
    EXPECT_FALSE(m.Programa_Encerrado());
}

// The access data is still read, because the dialog needs the companies, but everything after the
// refusal must stay undone. Both hooks count calls so that zero can be checked.
TEST(MainMenu, ChangeOfCompany_CancelEndsTheProgramWithoutMenuQueryOrRecount)
{
    ClientSession session(grants(), 1, 1);
    TfrmMain &m = session.main();
    session.server.reply("Geral", "verificar_acesso", acesso(session.server));
    int recontagens = 0, atualizador = 0;
    m.Atualizar_Assinatura_Eletronica = [&] { ++recontagens; };
    m.Atualizar_Executavel_Atualizador = [&] { ++atualizador; };
    Modals modals;
    modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [](Tfrm_Empresas &w) { click(&w, "btnCancelar"); });
    item(m, "AlterarEmpresaAtual")->trigger();
    EXPECT_TRUE(m.Programa_Encerrado());
    EXPECT_EQ(commandNames(session.server), QStringList{"verificar_acesso"});
    EXPECT_EQ(recontagens, 0);
    EXPECT_EQ(atualizador, 0) << "a program ended by a refusal makes no further server call";
}

TEST(MainMenu, Clock_PanelsOnEveryEvent_ApprovalsRefreshOnEvery800th)
{
    // A fixed time makes the clock panel's text exact: 9:05:07 must read 09:05:07, with the
    // leading zero.
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    FixedWorkstation station("ESTACAO-07", "10.0.0.7");
    ClientSession session;
    TfrmMain &m = session.main();
    // Before the first clock event the panels hold their starting texts. The starting "Maquina:"
    // has no accent and the later "Máquina:" has one; both are compared exactly.
    EXPECT_EQ(m.Texto_Painel(2), QStringLiteral("Relógio"));
    EXPECT_EQ(m.Texto_Painel(3), QStringLiteral("Maquina:"));
    EXPECT_EQ(m.Texto_Painel(4), QStringLiteral("IP:"));
    EXPECT_TRUE(m.RxClock.isActive());
    int refreshes = 0;
    m.Atualizar_Assinatura_Eletronica = [&] { ++refreshes; };
    // fire stands for one clock event, so no real time passes. After 799 events the counter is 799
    // with no refresh; the 800th refreshes and sets it back to 0, and the next refresh comes at
    // event 1600.
    for (int i = 0; i < 799; ++i)
        m.RxClock.fire();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(m.Contador_frmMain_Atual(), 799);
    EXPECT_EQ(m.Texto_Painel(2), QStringLiteral("09:05:07"));
    EXPECT_EQ(m.Texto_Painel(3), QStringLiteral("Máquina: ESTACAO-07"));
    EXPECT_EQ(m.Texto_Painel(4), QStringLiteral("Endereço IP: 10.0.0.7"));
    m.RxClock.fire();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(m.Contador_frmMain_Atual(), 0);
    // The second round shows that the counter starts again from zero, and that the refresh does
    // not repeat on every event once the limit has been reached.
    for (int i = 0; i < 799; ++i)
        m.RxClock.fire();
    EXPECT_EQ(refreshes, 1);
    m.RxClock.fire();
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(session.server.commands().empty()) << "the clock itself asks the server nothing";
}

TEST(MainMenu, Sair_LogsTheLogOffWithoutPasswordBeforeTheCloseSequence)
{
    FixedWorkstation station("ESTACAO-07", "10.0.0.7");
    ClientSession session(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) "
                                         "VALUES (1, 'Ana Lima', 'ana');"));
    TfrmMain &m = session.main();
    QStringList antesDoFechamento;
    // The updater hook serves as a probe inside the close sequence: it notes the commands sent up
    // to that moment, so the log-off being last among them proves that it went out first.
    m.Atualizar_Executavel_Atualizador = [&] { antesDoFechamento = commandNames(session.server); };
    item(m, "menu_Saida")->trigger();
    EXPECT_EQ(antesDoFechamento.last(), QStringLiteral("gravar_log_equipamento"));
    const QString log = session.server.commands().back().input;
    QDomDocument d;
    d.setContent(log);
    EXPECT_EQ(d.documentElement().firstChildElement("descricao_evento").text(),
              QStringLiteral("Log-off Sistema ERP no Equipamento ESTACAO-07 com usuário Ana Lima"));
    // A missing child element comes back as a null element, so this checks that the password is
    // not sent at all, not even empty.
    EXPECT_TRUE(d.documentElement().firstChildElement("senha_entidade").isNull());
    EXPECT_FALSE(m.RxClock.isActive()) << "the close sequence ran";
}

// The log-off entry belongs to the Sair item. Closing the window directly still runs the updater
// hook, exactly once.
TEST(MainMenu, CloseButton_RunsTheCloseSequenceWithoutLogOff)
{
    ClientSession session;
    TfrmMain &m = session.main();
    int atualizador = 0;
    m.Atualizar_Executavel_Atualizador = [&] { ++atualizador; };
    m.close();
    EXPECT_EQ(atualizador, 1);
    EXPECT_FALSE(commandNames(session.server).contains("gravar_log_equipamento"));
}

TEST(MainMenu, WindowItems_OpenThroughTheRegistryOrSayNotAvailable_NoActionItemDoesNothing)
{
    ClientSession session;
    TfrmMain &m = session.main();
    {
        // A window not in the registry (taken out for a while, whether it is built or not).
        vx::WindowRegistry &registro = vx::WindowRegistry::instance();
        // The factory is kept so that it can be put back below. It is empty when this program does
        // not register the window, and then there is nothing to restore.
        const vx::WindowRegistry::Factory fabrica = registro.factory(QStringLiteral("TfrmFI_Bordero"));
        registro.remove(QStringLiteral("TfrmFI_Bordero"));
        Messages messages;
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        item(m, "FI_Bordero")->trigger();
        if (fabrica)
            registro.add(QStringLiteral("TfrmFI_Bordero"), fabrica);
    }
    item(m, "CadastrodeCustosdeFreteporTransportadora1")->trigger(); // a box here fails the strict harness

    // What each item must set on its window before showing it. Two items may open the same window
    // and differ just in a flag, as the two stock balance entries do.
    struct Caso {
        const char *item, *janela;
        QVariantMap campos;
    } casos[] = {
        {"Saldos_em_Estoque", "TfrmSaldos_em_Estoque", {{"Consulta_de_Materiais_Improdutivos", false}, {"Filtrar_Todas_Empresas", true}}},
        {"Saldos_em_Estoque_Improdutivos", "TfrmSaldos_em_Estoque", {{"Consulta_de_Materiais_Improdutivos", true}}},
        {"CO_Emissao_Pedido_Compra", "TfrmProcura_CO_Pedido",
         {{"windowTitle", QStringLiteral("Emissão de Pedido de Compras")}, {"Emissao_Pedido", true}, {"Mostrar_Arvore", true}}},
        {"Relatorio_de_Titulos_Contas_a_Receber", "TfrmFI_Relatorio_de_Titulos", {{"Tipo_de_Relatorio", 2}}},
        {"PR_Apontamento_Producao_Offline", "TfrmPR_Prod_Carga_de_Maquinas", {{"Producao_Online", false}}},
    };
    for (const Caso &c : casos) {
        const QString janela = QString::fromLatin1(c.janela);
        // A plain dialog takes the real window's place under its registered name. It accepts the
        // properties the menu sets, so they can be read back while it is open.
        vx::WindowRegistry::instance().add(janela, [janela](QWidget *owner) -> QWidget * {
            auto *w = new QDialog(owner);
            w->setObjectName(janela);
            vx::takeEveryProperty(w);
            return w;
        });
        Modals modals;
        modals.expect(janela, [&](QWidget &w) {
            EXPECT_EQ(w.parentWidget(), &m);
            // Only the fields listed in the case are compared; a further property set by the item
            // would pass unnoticed.
            for (auto it = c.campos.cbegin(); it != c.campos.cend(); ++it)
                EXPECT_EQ(w.property(it.key().toUtf8().constData()), it.value()) << c.item << " " << it.key().toStdString();
            // The window is modal, so trigger returns only once it has been closed.
            reject(w);
        });
        item(m, c.item)->trigger();
        modals.verify();
        vx::WindowRegistry::instance().remove(janela);
    }
}

TEST(MainMenu, EdiItems_GetTheCustomersTradeNameAndInstallationValues)
{
    ClientSession session(QString(), 1, 1,
                          QStringLiteral("[SERVIDOR_DATASNAP]\nServidor_DataSnap_HostName=srv\n"
                                         "[EDI]\nRaiz_CNPJ_Zavov=12345678\nPasta_Arquivos_Zavov=/srv/edi/zavov/Download/*.*\n"));
    const QString janela = QStringLiteral("TfrmEDI_Interpretacao_de_Arquivos");
    const JanelaSubstituta substituta(janela);
    Modals modals;
    modals.expect(janela, [](QWidget &w) {
        EXPECT_EQ(w.property("Nome_Fantasia_do_Cliente_Fornecedor").toString(), QStringLiteral("Zavov"));
        EXPECT_EQ(w.property("Arquivo_Eletronico_Codigo_do_Transmissor").toString(), QStringLiteral("12345678"));
        EXPECT_EQ(w.property("Path_Arquivos_para_Interpretacao").toString(), QStringLiteral("/srv/edi/zavov/Download/*.*"));
        reject(w);
    });
    item(session.main(), "Interpretacao_Arquivos_Zavov")->trigger();
    modals.verify();
}

TEST(MainMenu, EdiFolderWithoutAMask_OffersEveryFileOfIt)
{
    struct Caso {
        const char *pasta;
        const char *caminho;
    };
    // A folder without a mask gets a separator and *.*, an ending backslash is not doubled, a path
    // with its own mask such as *.RND stays as it is, and an empty setting stays empty instead of
    // becoming a bare mask.
    for (const Caso c : {Caso{"/srv/edi/doruziva/Download", "/srv/edi/doruziva/Download/*.*"},
                         Caso{"C:\\EDI\\Doruziva\\", "C:\\EDI\\Doruziva\\*.*"}, Caso{"/srv/edi/*.RND", "/srv/edi/*.RND"},
                         Caso{"", ""}}) {
        // A new session for each case, because the configuration text is handed over when the
        // session is built.
        ClientSession session(QString(), 1, 1,
                              QStringLiteral("[SERVIDOR_DATASNAP]\nServidor_DataSnap_HostName=srv\n[EDI]\nRaiz_CNPJ_Doruziva=87654321\n"
                                             "Pasta_Arquivos_Doruziva=")
                                  + QString::fromUtf8(c.pasta) + QLatin1Char('\n'));
        const QString janela = QStringLiteral("TfrmEDI_Interpretacao_de_Arquivos");
        const JanelaSubstituta substituta(janela);
        Modals modals;
        modals.expect(janela, [&](QWidget &w) {
            EXPECT_EQ(w.property("Path_Arquivos_para_Interpretacao").toString(), QString::fromUtf8(c.caminho));
            reject(w);
        });
        item(session.main(), "Interpretacao_Arquivos_Doruziva")->trigger();
        modals.verify();
    }
}

TEST(MainMenu, ElectronicInvoiceItems_RefusedForACompanyWithoutNFe)
{
    ClientSession session(QStringLiteral("INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'N');"));
    Messages messages;
    // Expected twice, once for each of the two items triggered below.
    messages.expect(Information, "A empresa atual não faz a emissão de Notas Fiscais Eletrônicas!")
        .expect(Information, "A empresa atual não faz a emissão de Notas Fiscais Eletrônicas!");
    item(session.main(), "FA_Inutilizacao_NFe")->trigger();
    item(session.main(), "FA_Nota_Fiscal_Carta_Correcao")->trigger();
    messages.verify();
    // Changed while the same window stays open, so the item has to read the parameter at the click
    // and not keep the value from start-up.
    session.server.exec("UPDATE PG_Parametro SET Nota_Fiscal_Eletronica = 'S'");
    // Now the item gets past the company's check: to the window's name, taken out for the test.
    JanelaIndisponivel carta(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"));
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    item(session.main(), "FA_Nota_Fiscal_Carta_Correcao")->trigger();
}

TEST(MainMenu, ProductionProcess_NeedsAValidResource)
{
    ClientSession session(QStringLiteral("INSERT INTO PR_Recurso (ID_Recurso) VALUES (3);"));
    session.server.grant({"Processo_Fabricacao"});
    TfrmMain &m = session.main();
    Messages messages;
    messages.expect(Information, "Não há recurso de produção definido para utilização desta funcionalidade!");
    item(m, "Processo_Fabricacao")->trigger();
    // With no resource set the refusal is decided in the client; the server is asked only when
    // there is a number to check.
    EXPECT_TRUE(session.server.commands().empty());
    // PR_Recurso holds only resource 3, so 5 passes the first check and fails the second, whose
    // message names the number.
    m.Recurso_Atual = 5;
    messages.expect(Information, "Recurso de Produção 5 não é um Recurso válido");
    item(m, "Processo_Fabricacao")->trigger();
    messages.verify();
    m.Recurso_Atual = 3;
    EXPECT_TRUE(m.Verificar_Recurso_Valido());
    Modals modals;
    // The same window that the offline item opens with Producao_Online false; here it must be
    // true.
    modals.expect("TfrmPR_Prod_Carga_de_Maquinas", [](QWidget &w) {
        EXPECT_TRUE(w.property("Producao_Online").toBool());
        reject(w);
    });
    item(m, "Processo_Fabricacao")->trigger();
    modals.verify();
}

// Sorted by ID_Menu, the server's catalogue must equal the client's list entry by entry. An item
// added, moved or renamed on one side needs the same change on the other.
TEST(MenuCatalogue, TheServerListsEveryItemOfTheMenuOnceInMenuOrder)
{
    ClientSession session;
    QStringList doMenu;
    for (const Item_Menu_Principal &i : Itens_Menu_Principal())
        doMenu << QString::fromUtf8(i.Nome);
    const vx::OpenResult r = session.server.query("SELECT Nome_Menu, Descricao_Menu FROM CA_Menu ORDER BY ID_Menu");
    QStringList doServidor;
    for (const vx::Row &row : r.rows)
        doServidor << row[0].toString();
    EXPECT_EQ(doServidor, doMenu);
    // The description is the path of captions from the top menu down to the item, joined with " >
    // ".
    EXPECT_EQ(session.server.value("SELECT Descricao_Menu FROM CA_Menu WHERE Nome_Menu = 'CQ_SkipLote'"),
              QStringLiteral("Qualidade > Inspeções > Tabela de Skip-Lote"));
}

TEST(MenuCatalogue, DemoGrantsTheDemoUserEveryItemOnceInTheDemoCompany)
{
    ClientSession session(QString(), 0, 0);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    // Counts the rows whose name also stands under another id; zero means that each name is there
    // once.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CA_Menu M WHERE EXISTS (SELECT 1 FROM CA_Menu O "
                                   "WHERE O.Nome_Menu = M.Nome_Menu AND O.ID_Menu <> M.ID_Menu)"),
              "0");
    // Counts the distinct names from the client's list that are granted to user 1 in company 1.
    // One missing grant makes the count smaller than the size of the list; DISTINCT keeps a
    // doubled grant from making up for it.
    EXPECT_EQ(session.server.value("SELECT COUNT(DISTINCT M.Nome_Menu) FROM CA_Modulo_Menu_Entidade G JOIN CA_Menu M "
                                   "ON M.ID_Menu = G.ID_Menu WHERE G.ID_Empresa = 1 AND G.ID_Entidade = 1 "
                                   "AND G.Acesso_Permitido = 'S' AND M.Nome_Menu IN (" +
                                   [] {
                                       QStringList q;
                                       for (const Item_Menu_Principal &i : Itens_Menu_Principal())
                                           q << QStringLiteral("'%1'").arg(QString::fromUtf8(i.Nome));
                                       return q.join(',');
                                   }() + ")"),
              QString::number(Itens_Menu_Principal().size()));
}

namespace {

// The updater refresh against a real FTP server, in the session's system folder.
class UpdaterRefresh : public ::testing::Test {
protected:
    // The parameter row describes the published file: %1 becomes the port the local server listens
    // on and %2 the SHA-256 of Publicado in hex, so an undisturbed download passes the digest
    // check.
    UpdaterRefresh()
        : session(QStringLiteral("INSERT INTO CA_Parametro (EXE_Atualizador_Versao_Atual, EXE_Cliente_FTP_Usuario, "
                                 "EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta, EXE_Atualizador_SHA256) "
                                 "VALUES ('2.0.0.5', 'user', 'pass', '127.0.0.1', '%1', '%2');")
                      .arg(ftp.port())
                      .arg(QString::fromLatin1(QCryptographicHash::hash(Publicado, QCryptographicHash::Sha256).toHex())))
    {
        if (!ftp.started())
            fail(ftp.error());
        write(ftp.root() + "/" + vx::updaterExecutableName(), Publicado);
    }

    static void write(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        // WriteOnly cuts an existing file to nothing first, so a test can overwrite a file left by
        // an earlier step.
        if (!f.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write ") + path);
        f.write(content);
    }
    // A file that cannot be opened reads as empty, so a missing updater fails the comparison with
    // its expected content instead of stopping the test.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString installed() const { return vx::updaterExecutablePath(); }
    QString old() const { return installed() + "_old"; }
    // Where the download lies until it has been checked. It must be gone after success and failure
    // alike, so most tests look for it.
    QString fresh() const { return installed() + "_new"; }
    // Files only, in QDir's default order by name, so the result can be compared with a fixed
    // list.
    QStringList folder() const { return QDir(session.systemFolder()).entryList(QDir::Files); }

    // The stamps are put together at run time: a whole stamp as a literal would lie in this
    // test program too and could be read as its own version.
    static inline const QByteArray Publicado = QByteArray("#!/bin/sh\n# updater\nVXVERSION") + "STAMP:2.0.0.5\n";
    static inline const QByteArray Instalado = QByteArray("#!/bin/sh\n# updater\nVXVERSION") + "STAMP:2.0.0.4\n";
    // Must stay declared before session: members are built in the order of declaration, and the
    // session's SQL already needs the server's port.
    LocalFtpServer ftp;
    ClientSession session;
};

} // namespace

TEST_F(UpdaterRefresh, EqualVersions_NothingIsTransferred)
{
    session.server.exec("UPDATE CA_Parametro SET EXE_Atualizador_Versao_Atual = ' 2.0.0.4 '");
    write(installed(), Instalado);
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Instalado);
    EXPECT_EQ(commandNames(session.server), QStringList{"select_generico"});
    // RETR is the FTP command that fetches a file; its absence from the server's log shows that no
    // transfer was tried.
    EXPECT_FALSE(ftp.log().contains("RETR"));
}

TEST_F(UpdaterRefresh, MissingUpdater_IsDownloadedVerifiedAndMadeExecutable)
{
    ASSERT_FALSE(QFile::exists(installed()));
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Publicado);
    EXPECT_TRUE(QFileInfo(installed()).permissions() & QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(fresh()));
    // Nothing was installed before, so there was nothing to keep as the old copy.
    EXPECT_FALSE(QFile::exists(old()));
    EXPECT_EQ(TfrmMain::Retornar_Versao_Arquivo(installed()), QStringLiteral("2.0.0.5"));
}

TEST_F(UpdaterRefresh, OlderUpdater_IsReplacedAndKeptAsOld)
{
    write(installed(), Instalado);
    // An old copy from an earlier refresh is already there. It must give way to the updater being
    // replaced, so that just the latest predecessor is kept.
    write(old(), "older still");
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Publicado);
    EXPECT_EQ(read(old()), Instalado);
    EXPECT_FALSE(QFile::exists(fresh()));
}

TEST_F(UpdaterRefresh, DigestMismatch_KeepsTheInstalledUpdaterAndLeavesNoFile)
{
    // Has the length of a SHA-256 in hex but does not match the published file, so the download
    // itself succeeds and only the check afterwards refuses it.
    session.server.exec("UPDATE CA_Parametro SET EXE_Atualizador_SHA256 = '" + QString(64, '0') + "'");
    write(installed(), Instalado);
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Instalado);
    // The exact list shows that the rejected download was deleted and that the installed updater
    // was never moved to an old copy.
    EXPECT_EQ(folder(), QStringList({"Vandrelux_Atualizador", "Vandrelux_Cliente.ini"}));
}

TEST_F(UpdaterRefresh, FailedDownload_RestoresAMissingUpdaterFromTheOldCopy)
{
    // With the file gone from the server the transfer fails, and no updater is installed either;
    // the old copy is the only one left to start from.
    QFile::remove(ftp.root() + "/" + vx::updaterExecutableName());
    write(old(), Instalado);
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Instalado);
    // The restore has to copy and not rename, so that the old copy is there for another failure.
    EXPECT_EQ(read(old()), Instalado) << "the old copy stays";
    EXPECT_TRUE(QFileInfo(installed()).permissions() & QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(fresh()));
}

TEST_F(UpdaterRefresh, PortThatIsNotANumber_CountsAsAFailedDownload)
{
    // The port is text in the database. One that cannot be read as a number must lead to the same
    // restore from the old copy, without a file being requested.
    session.server.exec("UPDATE CA_Parametro SET EXE_Cliente_FTP_Porta = 'vinte'");
    write(old(), Instalado);
    session.main().Atualizar_Executavel_Atualizador();
    EXPECT_EQ(read(installed()), Instalado);
    EXPECT_FALSE(ftp.log().contains("RETR"));
}

TEST(MainWindowDemo, DemoUserSeesEveryModuleAndThePendingApprovals)
{
    // The first label of this machine's name in capitals: "pc7.local" gives "PC7".
    const QString host = QSysInfo::machineHostName().section('.', 0, 0).trimmed().toUpper();
    FixedWorkstation station(host, "127.0.0.1");
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 30, 0)));
    ClientSession session(QString(), 0, 0);
    // The demo gets the version stamp read from this running test program, not a fixed number as
    // in the catalogue test.
    vx::server::createDemo(session.server.core(), "DemoSenha1", vx::readVersionStamp(QCoreApplication::applicationFilePath()));
    TfrmMain &m = session.main();
    m.Login_Entidade_Atual.clear();
    Modals modals;
    modals.expect("TfrmLogin", [](QWidget &w) {
        typeText(&w, "edtLogin", "demo");
        typeText(&w, "edtSenha", "DemoSenha1");
        click(&w, "btnOk");
    });
    // Scripted after the login dialog because the company is chosen once the login has been
    // accepted.
    scriptCompany(modals, 0);
    m.Sequencia_de_Login = nullptr; // the login runs here, not on the window's activation
    m.show();
    m.Efetuar_Login();
    // One event by hand fills the clock panel with the fixed time checked below.
    m.RxClock.fire();
    ASSERT_FALSE(m.Programa_Encerrado());
    for (QAction *a : m.menuBar()->actions())
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    // The height of the menu bar depends on the style and font, so it is added to the fixed 643: a
    // bar 22 high gives 1036 by 665.
    EXPECT_EQ(m.size(), QSize(1036, 643 + m.menuBar()->sizeHint().height()));
    EXPECT_EQ(m.Texto_Painel(2), QStringLiteral("10:30:00"));

    // The window with the quality menu and its inspections submenu open, for the record.
    QImage imagem = m.grab().toImage();
    ASSERT_FALSE(imagem.isNull());
    QMenu *qualidade = item(m, "CQ")->menu();
    QMenu *inspecoes = item(m, "Inspees1")->menu();
    const QPoint origem = m.mapToGlobal(QPoint(0, 0));
    // actionGeometry is relative to the bar, so the point is mapped to the screen, where popup
    // expects it. The menu opens under its caption, and the submenu at the right edge of its own
    // entry.
    qualidade->popup(m.menuBar()->mapToGlobal(m.menuBar()->actionGeometry(item(m, "CQ")).bottomLeft()));
    inspecoes->popup(qualidade->mapToGlobal(qualidade->actionGeometry(item(m, "Inspees1")).topRight()));
    // Lets the two popups be shown and laid out before they are grabbed.
    QCoreApplication::processEvents();
    {
        QPainter p(&imagem);
        // Popups are windows of their own and are missing from the grab of the main window, so
        // they are painted in at their offset from it: a window at (100, 50) and a popup at (130,
        // 80) give (30, 30).
        p.drawPixmap(qualidade->pos() - origem, qualidade->grab());
        p.drawPixmap(inspecoes->pos() - origem, inspecoes->grab());
    }
    inspecoes->hide();
    qualidade->hide();
    const QByteArray destino = qgetenv("VX_DEMO_SCREENSHOT");
    // The picture is written only when the variable names a file, whose extension decides the
    // image format; an ordinary test run leaves nothing behind.
    if (!destino.isEmpty()) {
        EXPECT_TRUE(imagem.save(QString::fromLocal8Bit(destino)));
    }
    m.hide();
}
