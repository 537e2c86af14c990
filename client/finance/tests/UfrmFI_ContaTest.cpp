// The financial accounts' pickers and the groups' register: the group register numbers a new
// group as the highest plus one, refuses a number another workstation took meanwhile and never
// deletes the wallet group; the group list returns the double-clicked group, nothing when closed;
// the account tree sends the caller's select, keeps itself open on a group and returns the
// account, which its callers' helper reads back with its group and company; the account search
// asks for a criterion, builds a select the server runs (an apostrophe in the description
// included) and, for remittance batches, leaves out an account with an open batch. The accounts register numbers new accounts from 50 on, keeps the wallet
// group's accounts, asks behaviour 118, asks the bank data of the bank groups and clears it for
// a group without batches, posts the opening balance as the movement (a date first) and takes the
// search's select as its list; its statement button opens the statement of the current account.

#include "client/finance/UfrmFI_Conta.h"
#include "client/finance/UfrmFI_Conta_Grupo.h"
#include "client/finance/UfrmProcuraFI_Conta.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/shell/Select_Generico.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Companies 1 and 2. Company 1: the cash box (group 1), two banks (group 2, one "Banco D'Ávila"), a collection
// account (group 4, remittance batches allowed) with an open batch and another without one, and
// an expense account (group 8); a bank of company 2.
const QString kContas = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo, Permite_Criacao_de_Bordero) VALUES (1, 'Carteira', 'N'), (2, 'Bancos', 'N'),
  (4, 'Cobrança', 'S'), (8, 'Despesas', 'N');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco) VALUES (1, 1, 'Caixa', 1, NULL),
  (1, 50, 'Banco Alfa', 2, 1), (1, 51, 'Banco D''Ávila', 2, 1), (1, 53, 'Itaú Cobrança', 4, 341), (1, 55, 'Itaú Cobrança Nova', 4, 341),
  (1, 54, 'Tarifas', 8, NULL), (2, 50, 'Banco Outro', 2, 1);
INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero) VALUES (1, 1, 53, 1);
)");

// Fixture of the account windows. filtrar() obtains a select from the search window and contas()
// runs it on the server, so a test can judge a select by the accounts it finds rather than by its
// wording.
class Contas : public RegistroTeste {
protected:
    Contas() : RegistroTeste(kContas) { session.server.grant({QStringLiteral("FI_Grupo_de_Contas"), QStringLiteral("FI_Conta")}); }

    // The descriptions of the accounts the select finds, as the server runs it.
    QStringList contas(const QString &sentenca)
    {
        QStringList nomes;
        // The select travels as an XML command to the SFI server and its reply is parsed into a
        // document whose root holds one item element per row.
        const QDomDocument r = vx::TreePicker::parseReply(Select_Generico_XML(sentenca, QStringLiteral("select_generico_sfi"), QStringLiteral("SFI_COM")));
        // With no item the first element is null and the loop does not run, so a select that finds
        // nothing gives an empty list. The column is looked up by its lower-case tag.
        for (QDomElement i = r.documentElement().firstChildElement(QStringLiteral("item")); !i.isNull(); i = i.nextSiblingElement(QStringLiteral("item")))
            nomes << i.firstChildElement(QStringLiteral("descr_conta")).text().trimmed();
        return nomes;
    }

    // Opens the search as its callers do, lets preencher fill in the criteria, clicks the filter
    // button and returns the select the window leaves behind. bordero limits the search to
    // accounts fit for a new batch; grupo asks for the group's data in the select.
    QString filtrar(const std::function<void(TfrmProcuraFI_Conta &)> &preencher, bool bordero = false, bool grupo = false)
    {
        QString sentenca;
        Modals modals;
        // Must be registered before open(), which returns only after this handler has closed the
        // window through the filter button.
        modals.expect<TfrmProcuraFI_Conta>("TfrmProcuraFI_Conta", [&](TfrmProcuraFI_Conta &w) {
            preencher(w);
            click(w.btnFiltrar);
        });
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmProcuraFI_Conta"), nullptr,
            [&](QWidget &w) {
                // Set by property name in the callback that prepares the window, so a caller needs
                // no knowledge of its class. The second callback reads the result back after the
                // window has closed.
                w.setProperty("Grupo_Criacao_Bordero", bordero);
                w.setProperty("Buscar_Informacoes_Grupo_de_Conta", grupo);
            },
            [&](QWidget &w) { sentenca = w.property("sSQL_Filtro").toString(); });
        return sentenca;
    }
};

} // namespace

TEST_F(Contas, GroupRegister_NextNumber_TakenMeanwhileRefused_WalletGroupNeverDeleted)
{
    Modals modals;
    modals.expect<TfrmFI_Conta_Grupo>("TfrmFI_Conta_Grupo", [&](TfrmFI_Conta_Grupo &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Grupo de Contas"));
        click(&w, "btnIncluir");
        // The highest group of the fixture is 8, so the new one is proposed as 9.
        EXPECT_EQ(w.cdsCadastro.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger(), 9);
        // The number is already filled in, so typing starts at the first field the user has to
        // choose.
        EXPECT_EQ(w.focusWidget(), w.cboPermite_Bordero);
        replaceText(&w, QStringLiteral("dbedtDescr_Conta_Grupo"), QStringLiteral("Aplicacoes"));
        escolher(w.cboPermite_Bordero, QStringLiteral("Não"));
        // Another workstation saves group 9 first.
        session.server.exec(QStringLiteral("INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (9, 'Outro')"));
        // The number was proposed at inclusion but is checked again on confirming, which is what
        // catches a group saved in between.
        messages.expect(Information, QStringLiteral("Grupo já cadastrado !!!"));
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.Editando());
        // The refused insertion is still being edited, so it is dropped before the test moves to
        // another row.
        click(&w, "btnCancelar");

        // Group 1 is "Carteira", the wallet. The ASSERT stops the test if it cannot be reached, so
        // that the delete button is not clicked on a different group.
        ASSERT_TRUE(w.cdsCadastro.locate(QStringLiteral("ID_Conta_Grupo"), 1));
        messages.expect(Information, QStringLiteral("Grupo não pode ser deletado !!!"));
        click(&w, "btnExcluir");
        messages.verify();
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Conta_Grupo"), nullptr);
    // Counts both outcomes at once: group 1 was not deleted and group 9 exists a single time. The
    // next check shows that this 9 is the other workstation's row and not "Aplicacoes".
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Conta_Grupo WHERE ID_Conta_Grupo IN (1, 9)")), QStringLiteral("2"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Descr_Conta_Grupo FROM FI_Conta_Grupo WHERE ID_Conta_Grupo = 9")), QStringLiteral("Outro"));
}

TEST_F(Contas, GroupList_DoubleClickReturnsTheGroup_ClosingReturnsNothing)
{
    // Neither -1 nor "?" is a result expected from the window, so finding 0 and an empty text
    // afterwards proves that the values were read back and not just left as they were.
    int grupo = -1;
    QString descricao = QStringLiteral("?");
    Modals modals;
    modals.expect<TfrmFI_Conta_Grupo_Listagem>("TfrmFI_Conta_Grupo_Listagem", [](TfrmFI_Conta_Grupo_Listagem &w) { w.reject(); });
    // Runs after the window has closed and reads the choice from its properties. Both openings
    // below use it.
    const auto ler = [&](QWidget &w) {
        grupo = w.property("ID_Conta_Grupo_Selecionado").toInt();
        descricao = w.property("Descr_Conta_Grupo_Selecionado").toString();
    };
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Conta_Grupo_Listagem"), nullptr, {}, ler);
    EXPECT_EQ(grupo, 0);
    EXPECT_EQ(descricao, QString());

    // The current row decides what is returned: the dataset is placed on group 4, then the
    // double-click handler is called directly.
    modals.expect<TfrmFI_Conta_Grupo_Listagem>("TfrmFI_Conta_Grupo_Listagem", [](TfrmFI_Conta_Grupo_Listagem &w) {
        ASSERT_TRUE(w.cdsFI_Conta_Grupo_Listagem.locate(QStringLiteral("ID_Conta_Grupo"), 4));
        w.DBGrid1DblClick();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Conta_Grupo_Listagem"), nullptr, {}, ler);
    EXPECT_EQ(grupo, 4);
    EXPECT_EQ(descricao, QStringLiteral("Cobrança"));
}

TEST_F(Contas, Tree_SendsTheSelect_GroupNodeKeepsItOpen_AccountPicked_ContraCandidatesWithoutSelect)
{
    // Lists groups 1 and 2 of company 1, that is accounts 1, 50 and 51. The order by group and
    // then by description is what the expected index below relies on.
    const QString sentenca = QStringLiteral("Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo, A.ID_Conta_Grupo From FI_Conta A"
                                            " Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Empresa = 1"
                                            " and A.ID_Conta_Grupo In (1, 2) Order By A.ID_Conta_Grupo, A.Descr_Conta");
    int conta = -1;
    Modals modals;
    modals.expect<TfrmProcura_Conta_Arvore>("TfrmProcura_Conta_Arvore", [&](TfrmProcura_Conta_Arvore &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procura Contas de Créditos"));
        // One entry per node in tree order, with 0 standing for a group: Carteira (0) with account
        // 1, then Bancos (0) with 50 and 51.
        EXPECT_EQ(w.Indice_de_Contas, (QStringList{"0", "1", "0", "50", "51"}));
        selectPath(w.tree(), {QStringLiteral("Bancos")});
        doubleClickCurrent(w.tree());
        EXPECT_TRUE(w.isVisible()) << "a group node keeps the tree open";
        // Double-clicking a group must not leave a number behind, since callers take 0 as no
        // account chosen.
        EXPECT_EQ(w.ID_Conta, 0);
        selectPath(w.tree(), {QStringLiteral("Bancos"), QStringLiteral("Banco D'Ávila")});
        doubleClickCurrent(w.tree());
    });
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Conta_Arvore"), nullptr,
        [&](QWidget &w) {
            w.setProperty("ID_Conta_Atual", 0);
            // The blanks around the select are deliberate: the command checked below carries it
            // without them, which shows that it is trimmed before sending.
            w.setProperty("Sentenca_SQL", QStringLiteral("  ") + sentenca + QStringLiteral(" "));
        },
        [&](QWidget &w) { conta = w.property("ID_Conta").toInt(); });
    EXPECT_EQ(conta, 51);
    // first() must not be called on an empty list, so the test stops here if no command was sent.
    ASSERT_FALSE(session.server.commandTexts(QStringLiteral("retornarfi_conta")).isEmpty());
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("retornarfi_conta")).first(),
              QStringLiteral("<retornarfi_conta><id_empresa>1</id_empresa><id_conta>0</id_conta><sentenca_sql>%1</sentenca_sql></retornarfi_conta>")
                  .arg(sentenca.toHtmlEscaped()));

    // Without a select: the other accounts of groups 2 to 7 of the company; closing picks nothing.
    modals.expect<TfrmProcura_Conta_Arvore>("TfrmProcura_Conta_Arvore", [&](TfrmProcura_Conta_Arvore &w) {
        // Account 50 is the current one and is left out. Group 2 keeps 51 and group 4 keeps 53 and
        // 55; accounts 1 and 54 belong to groups 1 and 8, outside the range, and "Banco Outro"
        // belongs to company 2.
        EXPECT_EQ(w.Indice_de_Contas, (QStringList{"0", "51", "0", "53", "55"}));
        w.reject();
    });
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Conta_Arvore"), nullptr, [](QWidget &w) { w.setProperty("ID_Conta_Atual", 50); },
        [&](QWidget &w) { conta = w.property("ID_Conta").toInt(); });
    // conta still held 51 from the first opening, so the 0 comes from reading the window that was
    // closed without a choice.
    EXPECT_EQ(conta, 0);
}

// The callers' helper: the picked account comes back with its group and company as the
// company given lists it; closing the tree, or an account that company lacks, gives nothing.
TEST_F(Contas, TreeHelper_ReadsThePickedAccountBack_NothingWhenClosedOrNotTheCompanys)
{
    // Lists groups 2 and 4 of company 1. The company is fixed in the select, independently of the
    // company passed to the helper, and the last refusal below makes use of that.
    const QString sentenca = QStringLiteral("Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo, A.ID_Conta_Grupo From FI_Conta A"
                                            " Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Empresa = 1"
                                            " and A.ID_Conta_Grupo In (2, 4) Order By A.ID_Conta_Grupo, A.Descr_Conta");
    Modals modals;
    // An empty path closes the tree without a choice.
    const auto escolher = [&modals](const QStringList &caminho) {
        // The path is captured by value because the handler runs later, when the tree opens, after
        // this lambda's argument may be gone. Each call prepares one opening, so it must come
        // before the helper that opens the tree.
        modals.expect<TfrmProcura_Conta_Arvore>("TfrmProcura_Conta_Arvore", [caminho](TfrmProcura_Conta_Arvore &w) {
            if (caminho.isEmpty()) {
                w.reject();
                return;
            }
            selectPath(w.tree(), caminho);
            doubleClickCurrent(w.tree());
        });
    };
    {
        escolher({QStringLiteral("Cobrança"), QStringLiteral("Itaú Cobrança")});
        // The tree yields an account number; group, company and descriptions come from reading
        // that account back in company 1. An empty optional means nothing was chosen or found.
        const std::optional<TConta_da_Arvore> conta = Escolher_Conta_da_Arvore(nullptr, sentenca, 1);
        ASSERT_TRUE(conta);
        EXPECT_EQ(conta->ID_Empresa, 1);
        EXPECT_EQ(conta->ID_Conta, 53);
        EXPECT_EQ(conta->ID_Conta_Grupo, 4);
        EXPECT_EQ(conta->Descr_Conta, QStringLiteral("Itaú Cobrança"));
        EXPECT_EQ(conta->Descr_Conta_Grupo, QStringLiteral("Cobrança"));
        EXPECT_EQ(conta->Nome_Fantasia_Empresa, QStringLiteral("Matriz"));
    }
    escolher({});
    EXPECT_FALSE(Escolher_Conta_da_Arvore(nullptr, sentenca, 1));
    escolher({});
    // The two helpers differ by one word: Escolher_Conta_na_Arvore gives just the account number,
    // Escolher_Conta_da_Arvore the whole record read back for a company.
    EXPECT_FALSE(Escolher_Conta_na_Arvore(nullptr, sentenca));
    // Company 2 has no account 53.
    escolher({QStringLiteral("Cobrança"), QStringLiteral("Itaú Cobrança")});
    // The tree still offers account 53, because the select is for company 1. The pick succeeds and
    // it is the reading back in company 2 that finds nothing.
    EXPECT_FALSE(Escolher_Conta_da_Arvore(nullptr, sentenca, 2));
    escolher({QStringLiteral("Bancos"), QStringLiteral("Banco Alfa")});
    // Compared as an optional, so an empty result would fail here as well.
    EXPECT_EQ(Escolher_Conta_na_Arvore(nullptr, sentenca), 50);
}

TEST_F(Contas, Search_NeedsACriterion_TheSelectFindsWhatWasTyped_BatchAccountsLeaveOutAnOpenBatch)
{
    Modals modals;
    modals.expect<TfrmProcuraFI_Conta>("TfrmProcuraFI_Conta", [&](TfrmProcuraFI_Conta &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procura Contas"));
        messages.expect(Information, QStringLiteral("Por favor escolher uma das Opções da Pesquisa !!!"));
        // Nothing has been typed or chosen yet. The refusal must leave the window open so that the
        // user can add a criterion.
        click(w.btnFiltrar);
        messages.verify();
        EXPECT_TRUE(w.isVisible());
        w.reject();
    });
    // Starts as "?" so that the empty text checked below can only come from the window's own
    // property.
    QString nada = QStringLiteral("?");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcuraFI_Conta"), nullptr, {},
                                        [&](QWidget &w) { nada = w.property("sSQL_Filtro").toString(); });
    EXPECT_EQ(nada, QString());

    // One criterion per case. "cobr" finds both accounts with "Cobrança" in their names, so part
    // of the description is enough and case is ignored. With bordero set, the same group loses
    // account 53, which has an open batch in the fixture, and keeps 55.
    const struct {
        const char *descricao, *grupo, *banco;
        bool bordero;
        // Compared as a list, so the order in which the select returns the accounts counts too.
        QStringList achadas;
    } casos[] = {
        {"D'Ávila", "", "", false, {"Banco D'Ávila"}},
        {"cobr", "", "", false, {"Itaú Cobrança", "Itaú Cobrança Nova"}},
        {"", "Bancos", "", false, {"Banco Alfa", "Banco D'Ávila"}},
        {"", "", "341", false, {"Itaú Cobrança", "Itaú Cobrança Nova"}},
        {"", "Cobrança", "", true, {"Itaú Cobrança Nova"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        const QString sentenca = filtrar(
            [&](TfrmProcuraFI_Conta &w) {
                typeText(w.edtDescr_Conta, QString::fromUtf8(c.descricao));
                typeText(w.mskNumero_Banco, QString::fromUtf8(c.banco));
                // An empty group leaves the combo untouched, so the group does not become a
                // criterion by accident.
                if (*c.grupo)
                    chooseInCombo(w.cboFI_Conta_Grupo, QString::fromUtf8(c.grupo));
            },
            c.bordero, true);
        // The group's data is requested in all the cases, so the select must bring the group's
        // description along.
        EXPECT_TRUE(sentenca.contains(QStringLiteral("B.Descr_Conta_Grupo")));
        // The select is printed on failure because the trace is blank for the cases that have no
        // description.
        EXPECT_EQ(contas(sentenca), c.achadas) << sentenca.toStdString();
    }
}

// ---- The accounts register

namespace {

// What posting an opening balance needs: movement type 1, its item types 25 for a debit and 26 for
// a credit, and the statuses, of which 2 means finalised.
const QString kTipos = QStringLiteral(R"(
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (1, 'Saldo Inicial');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (25, 'Débito', 'Saldo Inicial Devedor'), (26, 'Crédito', 'Saldo Inicial Credor');
)");

// Adds the movement types to the accounts loaded by the base constructor, which runs first.
// Behaviour 118 is not granted here, so a test that changes accounts calls com_118() before it
// opens the window.
class Cadastro_Contas : public Contas {
protected:
    Cadastro_Contas() { session.server.exec(kTipos); }

    std::unique_ptr<TfrmFI_Conta> janela() { return abrir<TfrmFI_Conta>(); }
    void com_118() { session.server.grant({QStringLiteral("FI_Grupo_de_Contas"), QStringLiteral("FI_Conta")}, {118}); }
};

} // namespace

TEST_F(Cadastro_Contas, NewAccountNumber_FromFiftyOn)
{
    com_118();
    // The cases build on each other, as the database is not reset between them: first no account
    // in company 1, then numbers 2 and 10, then 73 as well. The rule they show is the highest
    // number plus one, but never below 50: nothing gives 50, 10 gives 50, 73 gives 74. Company 2's
    // account 50 does not count, or the first case would give 51.
    const struct {
        const char *contas;
        int proxima;
    } casos[] = {{"DELETE FROM FI_Bordero; DELETE FROM FI_Conta WHERE ID_Empresa = 1", 50},
                 {"INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'A', 8), (1, 10, 'B', 8)", 50},
                 {"INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 73, 'C', 8)", 74}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contas);
        session.server.exec(QString::fromLatin1(c.contas));
        // A new window for each case, so that it loads the accounts just changed on the server.
        auto w = janela();
        click(w->btnIncluir);
        EXPECT_EQ(w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta"))->asInteger(), c.proxima);
        EXPECT_EQ(w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Empresa"))->asInteger(), 1);
        EXPECT_TRUE(w->cboFI_Conta_Grupo->isEnabled());
        // The group list is narrowed only while inserting. Cancelling has to bring the wallet
        // group back, or existing wallet accounts would have no group to show.
        EXPECT_FALSE(w->cdsFI_Conta_Grupo.locate(QStringLiteral("ID_Conta_Grupo"), 1)) << "no new account in the wallet group";
        click(w->btnCancelar);
        EXPECT_TRUE(w->cdsFI_Conta_Grupo.locate(QStringLiteral("ID_Conta_Grupo"), 1)) << "every group listed again";
    }
}

TEST_F(Cadastro_Contas, WalletAccountsRefused_EvenWith118_WithoutItEveryChangeRefused)
{
    {
        // Without 118 the opening balance is refused with the same message as an inclusion. This
        // window is closed at the end of the block, before the behaviour is granted and a new one
        // opened.
        auto w = janela();
        messages.expect(Information, QStringLiteral("Usuário sem permissão para efetuar modificações no Cadastro de Contas"));
        click(w->btnIncluir);
        messages.verify();
        EXPECT_FALSE(w->Editando());
        messages.expect(Information, QStringLiteral("Usuário sem permissão para efetuar modificações no Cadastro de Contas"));
        click(w->btnSaldo_Inicial);
        messages.verify();
    }
    com_118();
    auto w = janela();
    // Account 1 is the cash box, in the wallet group. The test has to be on it, since other
    // accounts may be changed with 118.
    ASSERT_TRUE(w->cdsFI_Conta.locate(QStringLiteral("ID_Conta"), 1));
    messages.expect(Information, QStringLiteral("Não é permitida a alteração de contas pertencentes ao Grupo Carteira!"));
    click(w->btnAlterar);
    messages.verify();
    EXPECT_FALSE(w->Editando());
    messages.expect(Information, QStringLiteral("Não é permitida a exclusão de contas pertencentes ao grupo Carteira!"));
    click(w->btnExcluir);
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 1")), QStringLiteral("1"));
}

TEST_F(Cadastro_Contas, CollectionGroupRequiresBankData_AGroupWithoutBatchesClearsIt)
{
    com_118();
    auto w = janela();
    click(w->btnIncluir);
    // Setting the field is enough: the rules for bank data follow the change of the group's value,
    // not a click in the combo. Group 4 allows batches.
    w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Grupo"))->setAsInteger(4);
    for (const char *campo : {"ID_Floating", "Numero_Registro_Banco", "Agencia", "Conta_Corrente", "ID_Conta_Credito"})
        EXPECT_TRUE(w->cdsFI_Conta.fieldByName(QString::fromLatin1(campo))->required()) << campo;
    EXPECT_TRUE(w->btnBanco->isEnabled());
    EXPECT_TRUE(w->DBEdit_Mensagem[0]->isEnabled());
    // Filled in so that there is something to clear when the group changes.
    w->cdsFI_Conta.fieldByName(QStringLiteral("Numero_Registro_Banco"))->setAsInteger(341);
    w->cdsFI_Conta.fieldByName(QStringLiteral("Agencia"))->setAsInteger(1234);
    w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Credito"))->setAsInteger(50);
    // Group 2 takes no remittance batch: the bank data typed goes, the messages are locked.
    w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Grupo"))->setAsInteger(2);
    // Emptied by the change of group alone, with no question asked.
    for (const char *campo : {"Numero_Registro_Banco", "Agencia", "ID_Conta_Credito"})
        EXPECT_TRUE(w->cdsFI_Conta.fieldByName(QString::fromLatin1(campo))->isNull()) << campo;
    EXPECT_FALSE(w->DBEdit_Mensagem[0]->isEnabled());
    EXPECT_FALSE(w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Credito"))->required());
    // Being cleared does not make a field optional: a bank group without batches still needs its
    // branch, while the credit account is no longer asked for.
    EXPECT_TRUE(w->cdsFI_Conta.fieldByName(QStringLiteral("Agencia"))->required());
    // An expense group: no bank control at all.
    w->cdsFI_Conta.fieldByName(QStringLiteral("ID_Conta_Grupo"))->setAsInteger(8);
    EXPECT_FALSE(w->btnBanco->isEnabled());
    EXPECT_FALSE(w->cdsFI_Conta.fieldByName(QStringLiteral("Agencia"))->required());
    click(w->btnCancelar);
}

TEST_F(Cadastro_Contas, OpeningBalance_SentAsTheMovement_ZeroRefused_RefusalShown)
{
    com_118();
    auto w = janela();
    ASSERT_TRUE(w->cdsFI_Conta.locate(QStringLiteral("ID_Conta"), 50));
    Modals modals;
    modals.expect<TfrmFI_Conta_Inclusao_de_Saldo_Inicial>("frmFI_Conta_Inclusao_de_Saldo_Inicial", [&](TfrmFI_Conta_Inclusao_de_Saldo_Inicial &s) {
        // The dialog must take the account on which the register stands, not one chosen inside it.
        EXPECT_EQ(s.ID_Conta_Atual, 50);
        // The date is given first, so that the refusal that follows can only be about the value,
        // still zero at that point.
        s.edtData_do_Lancamento->setDate(QDate(2024, 3, 1));
        messages.expect(Information, QStringLiteral("É necessário informar um valor para o Lançamento!"));
        click(s.btnConfirmar);
        messages.verify();
        // The sign picks the side: -1500 goes out as valor_debito 1500 with item type 25, and the
        // positive 1500 further down as valor_credito with type 26. The amount itself is sent
        // without a sign.
        s.edtValor_do_Lancamento->setValue(vx::Decimal::fromString(QStringLiteral("-1500")));
        messages.expect(Confirmation, QStringLiteral("Confirma a Inclusão deste Lançamento nesta Conta e na Data selecionada?"), Answer::Yes);
        // Registered from inside the running handler, because the confirming click below opens the
        // report while this dialog is still being handled.
        modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &) {});
        click(s.btnConfirmar);
    });
    click(w->btnSaldo_Inicial);
    modals.verify();
    messages.verify();
    // value(0) gives an empty text if nothing was sent, so a missing command shows up as a failed
    // comparison.
    EXPECT_EQ(Comandos_Enviados(session, "inserir_movimento_financeiro").value(0),
              QStringLiteral("<inserir_movimento_financeiro><data_do_movimento>01/03/2024</data_do_movimento><id_empresa>1</id_empresa>"
                             "<tipo_movimento>1</tipo_movimento><id_resp_inclusao>1</id_resp_inclusao>"
                             "<observacao>Inclusão Manual de Saldo Inicial</observacao><finalizar>S</finalizar><item><valor_debito>1500</valor_debito>"
                             "<id_tipo_movimento_item>25</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>50</id_conta></item>"
                             "</inserir_movimento_financeiro>"));
    // The command carries finalizar S, so the movement must already be finalised (2) on the
    // server.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento FROM FI_Movimento WHERE ID_Tipo_Movimento = 1")), QStringLiteral("2"));

    // A credit, refused by the server: its message, no report, the window closes.
    session.server.reply(QStringLiteral("SFI"), QStringLiteral("inserir_movimento_financeiro"),
                         QStringLiteral("<inserir_movimento_financeiro><mensagem_de_retorno>Conta bloqueada</mensagem_de_retorno></inserir_movimento_financeiro>"));
    modals.expect<TfrmFI_Conta_Inclusao_de_Saldo_Inicial>("frmFI_Conta_Inclusao_de_Saldo_Inicial", [&](TfrmFI_Conta_Inclusao_de_Saldo_Inicial &s) {
        s.edtData_do_Lancamento->setDate(QDate(2024, 3, 1));
        s.edtValor_do_Lancamento->setValue(vx::Decimal::fromString(QStringLiteral("1500")));
        // Both messages are expected in this order. No report is expected this time, since the
        // server's reply carries a refusal.
        messages.expect(Confirmation, QStringLiteral("Confirma a Inclusão deste Lançamento nesta Conta e na Data selecionada?"), Answer::Yes)
            .expect(Information, QStringLiteral("Conta bloqueada"));
        click(s.btnConfirmar);
    });
    click(w->btnSaldo_Inicial);
    modals.verify();
    messages.verify();
    // Index 1 is the second command of the session: it did go out, and the refusal came from the
    // reply.
    EXPECT_TRUE(Comandos_Enviados(session, "inserir_movimento_financeiro").value(1).contains(
        QStringLiteral("<item><valor_credito>1500</valor_credito><id_tipo_movimento_item>26</id_tipo_movimento_item>")));
}

TEST_F(Cadastro_Contas, Search_ReplacesTheList_NothingFoundSaysSo)
{
    // Opened without 118: searching changes nothing and is not refused.
    auto w = janela();
    Modals modals;
    modals.expect<TfrmProcuraFI_Conta>("TfrmProcuraFI_Conta", [](TfrmProcuraFI_Conta &p) {
        typeText(p.edtDescr_Conta, QStringLiteral("Inexistente"));
        click(p.btnFiltrar);
    });
    messages.expect(Information, QStringLiteral("Conta não encontrada !!!"));
    click(w->btnFiltrar);
    messages.verify();
    // The select is taken over even when it finds nothing, so the list is then empty instead of
    // returning to the earlier accounts.
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains(QStringLiteral("Inexistente")));
    modals.expect<TfrmProcuraFI_Conta>("TfrmProcuraFI_Conta", [](TfrmProcuraFI_Conta &p) {
        typeText(p.edtDescr_Conta, QStringLiteral("Banco"));
        click(p.btnFiltrar);
    });
    click(w->btnFiltrar);
    // "Banco Outro" also matches the text but belongs to company 2, so the search stays within the
    // current company.
    EXPECT_EQ(coluna(w->cdsFI_Conta, QStringLiteral("Descr_Conta")), (QStringList{"Banco Alfa", "Banco D'Ávila"}));
}

TEST_F(Cadastro_Contas, OpeningBalance_WithoutADate_RefusedAndNothingSent)
{
    com_118();
    auto w = janela();
    ASSERT_TRUE(w->cdsFI_Conta.locate(QStringLiteral("ID_Conta"), 50));
    Modals modals;
    modals.expect<TfrmFI_Conta_Inclusao_de_Saldo_Inicial>("frmFI_Conta_Inclusao_de_Saldo_Inicial", [&](TfrmFI_Conta_Inclusao_de_Saldo_Inicial &s) {
        // The value is valid from the start, so the date is the only thing missing in both passes.
        s.edtValor_do_Lancamento->setValue(vx::Decimal::fromString(QStringLiteral("1500")));
        // Two ways of having no date: a field never touched, and one that was filled and then
        // cleared. The second makes sure that a cleared date is not taken for the one typed
        // before.
        for (const bool limpa : {false, true}) {
            SCOPED_TRACE(limpa ? "a date cleared" : "no date typed");
            if (limpa) {
                s.edtData_do_Lancamento->setDate(QDate(2024, 3, 1));
                s.edtData_do_Lancamento->clearDate();
            }
            messages.expect(Information, QStringLiteral("É necessário informar uma data para o Lançamento!"));
            click(s.btnConfirmar);
            messages.verify();
            // A QDialog's result is Rejected until accept() is called, so a window that had
            // accepted the entry would show here.
            EXPECT_EQ(s.result(), int(QDialog::Rejected)) << "the window stays open";
        }
        reject(s);
    });
    click(w->btnSaldo_Inicial);
    modals.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "inserir_movimento_financeiro").isEmpty());
    // Checked on the server as well as in the commands: no movement may exist after the refusals.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento")), QStringLiteral("0"));
}

TEST_F(Cadastro_Contas, Statement_OpensTheCurrentAccountsMovements_NotAvailableUntilItExists)
{
    // No com_118() here: viewing a statement does not need the permission to change accounts.
    auto w = janela();
    ASSERT_TRUE(w->cdsFI_Conta.locate(QStringLiteral("ID_Conta"), 50));
    {
        // Makes the statement's class unavailable for this block only. The button must then show
        // the registry's standard message.
        JanelaIndisponivel extrato(QStringLiteral("TfrmMovimentacao_de_Contas"));
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(w->btnExtrato_de_Conta);
        messages.verify();
    }
    // A substitute window under the statement's class name, which lets the test see what the
    // register passes without the real statement.
    JanelaSubstituta extrato(QStringLiteral("TfrmMovimentacao_de_Contas"));
    Modals modals;
    modals.expect("TfrmMovimentacao_de_Contas", [&](QWidget &j) {
        // The account goes over by number and description together with its group's description,
        // each read back as name=value.
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Conta", "Descr_Conta", "Descr_Grupo"}),
                  (QStringList{QStringLiteral("ID_Conta=50"), QStringLiteral("Descr_Conta=Banco Alfa"), QStringLiteral("Descr_Grupo=Bancos")}));
        reject(j);
    });
    click(w->btnExtrato_de_Conta);
    modals.verify();

    // A search that found nothing leaves no account to show.
    modals.expect<TfrmProcuraFI_Conta>("TfrmProcuraFI_Conta", [](TfrmProcuraFI_Conta &p) {
        typeText(p.edtDescr_Conta, QStringLiteral("Inexistente"));
        click(p.btnFiltrar);
    });
    messages.expect(Information, QStringLiteral("Conta não encontrada !!!"));
    click(w->btnFiltrar);
    modals.verify();
    messages.verify();
    // Neither a window nor a message is expected now, so with an empty list the click must do
    // nothing at all, not even reopen account 50.
    click(w->btnExtrato_de_Conta);
    modals.verify();
    messages.verify();
}
