// The third-party searches: the picker with its grid (restriction by representative,
// criteria, linked companies, CNPJ confirmation, the register's pop-up item), the CNPJ/CPF
// confirmation and the filter dialog whose select the caller runs.

#include "client/registers/UfrmConfirmacao_CNPJ_CPF_Terceiro.h"
#include "client/registers/UfrmProcura_Terceiro.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/EditMask.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 2 names company 1 as its company 51: company 1 also finds company 2's third parties.
const QString kProcuraTerceiroFixture = QStringLiteral(
    "INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, NULL), (2, 1), (3, NULL);"
    "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES "
    "(1, 'Cliente'), (2, 'Fornecedor'), (3, 'Transportadora'), (4, 'Fornecedor de Material Improdutivo');"
    "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
    "(7, 1, 'Sete Vendas', 'S'), (9, 1, 'Nove Vendas', 'S'), (12, 1, 'Doze Vendas', 'S'), (13, 1, 'Fora', 'N');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, "
    "Nr_Inscricao_SUFRAMA, ID_Terceiro_Entrega, Cliente_de_Programacao, ID_Pais, Codigo_Estado, ID_Municipio) VALUES "
    "(1, 1, 'Alfa', 'Alfa Matriz Ltda', 'J', '12345678000195', NULL, NULL, 'S', 55, 35, 3550308),"
    "(2, 1, 'Alfa SBC', 'Alfa Filial Ltda', 'J', '12345678000276', '', 1, 'N', 55, 35, 3548708),"
    "(3, 1, 'Usina', 'Usina Norte S.A.', 'J', '11444777000161', NULL, NULL, 'N', 55, 41, 4106902),"
    "(4, 1, 'Joao', 'O''Brien Comercio', 'F', '39053344705', '200123456', NULL, 'N', 55, 35, 3550308),"
    "(5, 2, 'Sul', 'Sul Aços Ltda', 'J', '98765432000198', NULL, NULL, 'N', 55, 41, 4106902),"
    "(6, 3, 'Longe', 'Empresa Três Ltda', 'J', '74185296000107', NULL, NULL, 'N', 55, 41, 4106902),"
    "(7, 1, 'Cem%', '100% Aço_Ltda', 'J', '32165498000139', NULL, NULL, 'N', 55, 41, 4106902);"
    "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES "
    "(1, 1), (2, 1), (3, 2), (4, 1), (5, 1), (6, 1), (7, 4);"
    "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (1, 7), (2, 12), (3, 9), (4, 7);"
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), "
    "(55, 41, 'PR', 'Paraná');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES "
    "(55, 35, 3550308, 'São Paulo'), (55, 35, 3548708, 'São Bernardo do Campo'), (55, 41, 4106902, 'Curitiba');"
    "INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva) VALUES (1, 5);");

// Every test starts from the same seeded rows and the grant on the third-party register. The grant
// of behaviour 12 is left out, because without it a user who has no representative and no linked
// ones is refused a search. Tests that are not about that rule call dar12 before opening a window.
class ProcuraTerceiro : public RegistroTeste {
protected:
    ProcuraTerceiro() : RegistroTeste(kProcuraTerceiroFixture) { session.server.grant({"PG_Cadastro_Terceiros"}); }

    void dar12() { session.server.grant({}, {12}); }

    // Opens the picker by name with the inputs given as properties, runs the script and
    // returns the chosen id as its opener reads it.
    int abrirGrid(const QVariantMap &entradas, const std::function<void(TfrmProcura_Terceiro_Grid &)> &script)
    {
        // The script has to be registered before open, since it runs while the picker is on screen
        // and open only comes back once the picker has closed.
        Modals modals;
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", script);
        // A picker closed without a choice reports 0, so -1 can only mean that the closing
        // callback never ran.
        int id = -1;
        vx::WindowRegistry::instance().open(
            "TfrmProcura_Terceiro_Grid", &session.main(),
            [&](QWidget &w) {
                // QVariantMap iterates in key order, so the inputs reach the window alphabetically
                // and not as the test lists them: ID_Tipo_Terceiro_Padrao is set before
                // Vetor_ID_Tipo_Terceiro.
                for (auto it = entradas.begin(); it != entradas.end(); ++it)
                    w.setProperty(it.key().toLatin1().constData(), it.value());
            },
            [&](QWidget &w) { id = w.property("ID_Terceiro_Selecionado").toInt(); });
        return id;
    }

    // The ids come back in the order of the dataset, so each expected list checks the sorting as
    // well. The lists follow Razao_Social: 2 (Alfa Filial) comes before 1 (Alfa Matriz), although
    // Nome_Fantasia would put them the other way round.
    static QStringList ids(TfrmProcura_Terceiro_Grid &w) { return coluna(w.cdsPG_Terceiro, "ID_Terceiro"); }
};

} // namespace

// ---------------------------------------------------------------- picker: representatives

TEST_F(ProcuraTerceiro, Grid_RestrictionByRepresentative_Table)
{
    // One row describes who the user is, through the first four inputs, and what the picker must
    // then offer. When recusa is set, esperados is not compared; the test checks instead that the
    // dataset was never opened.
    struct Caso {
        const char *nome;
        int representante;      // the user's own representative
        const char *vinculados; // his linked representatives
        bool comportamento12;
        bool todos;             // Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante
        QStringList esperados;  // empty with recusa: refused
        bool lookupHabilitado;
        bool recusa;
    };
    // All cases search for type 1, which leaves out 3 and 7, and 6 belongs to company 3, which has
    // no link to company 1. Representative 7 has 1 and 4, and adding 12 brings in 2. Third party 5
    // has no representative row, so it appears only where no restriction applies: behaviour 12 or
    // the flag for all. A linked list that is not made of numbers must end in the same refusal as
    // having no list.
    const Caso casos[] = {
        {"representative 7", 7, "", false, false, {"1", "4"}, false, false},
        {"linked to 7 and 12", 0, "7, 12", false, false, {"2", "1", "4"}, true, false},
        {"behaviour 12", 0, "", true, false, {"2", "1", "4", "5"}, true, false},
        {"none of these", 0, "", false, false, {}, false, true},
        {"all regardless", 0, "", false, true, {"2", "1", "4", "5"}, false, false},
        {"linked list not of numbers", 0, "7) or (1=1", false, false, {}, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has its own session, because grants and the user fields of the main window
        // would otherwise carry over: behaviour 12 from the third case would let the fourth one
        // search.
        ClientSession sessao(kProcuraTerceiroFixture);
        sessao.server.grant({"PG_Cadastro_Terceiros"});
        if (c.comportamento12)
            sessao.server.grant({}, {12});
        // The user's representatives are put in place before the picker opens, as the state of its
        // lookup is the first thing the script checks.
        sessao.main().ID_Representante_Atual = c.representante;
        sessao.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
        Modals modals;
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [&](TfrmProcura_Terceiro_Grid &w) {
            EXPECT_EQ(w.dblkpRepresentante->isEnabled(), c.lookupHabilitado);
            // The opener suggests 9 for this user, so finding 7 here shows that the user's own
            // representative wins over the suggestion.
            if (c.representante) {
                EXPECT_EQ(w.dblkpRepresentante->keyValue().toInt(), c.representante);
            }
            EXPECT_EQ(w.mniCadastro_Terceiro->isEnabled(), !c.todos);
            // Choosing a type gives the search a criterion, so a refusal in the cases below can
            // only come from the representative rule and not from an empty form.
            escolher(w.dblkpTipo_Terceiro, "Cliente");
            if (c.recusa)
                messages.expect(Information, "Filtro não disponível para o usuário atual!");
            click(&w, "btnFiltrar");
            messages.verify();
            // An inactive dataset shows that the refusal came before any select was opened, which
            // an empty result would not tell apart.
            if (c.recusa) {
                EXPECT_FALSE(w.cdsPG_Terceiro.active()) << "no search";
            } else {
                EXPECT_EQ(ids(w), c.esperados);
            }
        });
        vx::WindowRegistry::instance().open("TfrmProcura_Terceiro_Grid", &sessao.main(), [&](QWidget &w) {
            // A representative user searches his own customers whatever the caller suggests.
            if (c.representante)
                w.setProperty("ID_Representante_Sugerido", 9);
            if (c.todos)
                w.setProperty("Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante", true);
        });
    }
}

// A suggestion of 9 is taken over and locked when the user may see that representative. The search
// then runs with nothing else filled in and finds 3, the one third party tied to 9 in the fixture.
TEST_F(ProcuraTerceiro, Grid_SuggestedRepresentativeOffered_IsSetAndLocked)
{
    dar12();
    abrirGrid({{"ID_Representante_Sugerido", 9}}, [&](TfrmProcura_Terceiro_Grid &w) {
        EXPECT_EQ(w.dblkpRepresentante->keyValue().toInt(), 9);
        EXPECT_FALSE(w.dblkpRepresentante->isEnabled());
        click(&w, "btnFiltrar");
        EXPECT_EQ(ids(w), QStringList({"3"}));
    });
}

// ---------------------------------------------------------------- picker: criteria

TEST_F(ProcuraTerceiro, Grid_NoCriterion_AsksAndFocusesTheType)
{
    // With behaviour 12 granted the representative rule is satisfied, so the missing criterion is
    // the only thing left to stop the search.
    dar12();
    abrirGrid({}, [&](TfrmProcura_Terceiro_Grid &w) {
        EXPECT_TRUE(w.dblkpTipo_Terceiro->isEnabled());
        // The types are listed by id. Sorted by description, type 4 (Fornecedor de Material
        // Improdutivo) would stand before type 3 (Transportadora).
        EXPECT_EQ(coluna(w.cdsPG_Tipo_Terceiro, "ID_Tipo_Terceiro"), QStringList({"1", "2", "3", "4"}));
        messages.expect(Information, "Deve informar algum Critério de Seleção!");
        click(&w, "btnFiltrar");
        messages.verify();
        EXPECT_TRUE(w.dblkpTipo_Terceiro->hasFocus());
        EXPECT_FALSE(w.cdsPG_Terceiro.active());
    });
}

// A vector holding a single type decides the matter: type 2 is set and locked even though the
// default asks for 1, which the vector does not contain. Of the third parties within reach only 3
// has type 2.
TEST_F(ProcuraTerceiro, Grid_OneTypeVector_OnlyThatTypeLockedAndSearchRuns)
{
    dar12();
    abrirGrid({{"Vetor_ID_Tipo_Terceiro", QVariantList{2}}, {"ID_Tipo_Terceiro_Padrao", 1}}, [&](TfrmProcura_Terceiro_Grid &w) {
        EXPECT_EQ(coluna(w.cdsPG_Tipo_Terceiro, "ID_Tipo_Terceiro"), QStringList({"2"}));
        EXPECT_EQ(w.dblkpTipo_Terceiro->keyValue().toInt(), 2);
        EXPECT_FALSE(w.dblkpTipo_Terceiro->isEnabled());
        click(&w, "btnFiltrar");
        EXPECT_EQ(ids(w), QStringList({"3"}));
    });
    // Without a vector the default is just a starting value, and the user may still change it.
    abrirGrid({{"ID_Tipo_Terceiro_Padrao", 2}}, [&](TfrmProcura_Terceiro_Grid &w) {
        EXPECT_EQ(w.dblkpTipo_Terceiro->keyValue().toInt(), 2) << "the default type, lookup free";
        EXPECT_TRUE(w.dblkpTipo_Terceiro->isEnabled());
    });
}

// Each row fills the text criteria, opens a new picker and compares the ids in grid order. Since
// no type is chosen, suppliers and customers can both turn up.
TEST_F(ProcuraTerceiro, Grid_TypedCriteria_Table)
{
    dar12();
    struct Caso {
        const char *nome;
        const char *fantasia, *razao, *cnpj;
        bool suframa;
        QStringList esperados;
    };
    // The eight digits 12345678 match both ...000195 and ...000276. A name made of blanks counts
    // as a criterion and brings all six third parties of companies 1 and 2. "0% Aço_" is found
    // inside "100% Aço_Ltda", while "a%a" finds nothing; read as a wildcard it would have matched
    // "Alfa Matriz Ltda". For SUFRAMA, the empty string of 2 counts like the NULL of the others,
    // so only 4 remains.
    const Caso casos[] = {
        {"CNPJ root finds every branch", "", "", "12345678", false, {"2", "1"}},
        {"blanks alone in Nome Fantasia match all", "   ", "", "", false, {"7", "2", "1", "4", "5", "3"}},
        {"quote in a name", "", "O'Brien", "", false, {"4"}},
        {"% and _ match themselves", "", "0% Aço_", "", false, {"7"}},
        {"% typed finds no other", "", "a%a", "", false, {}},
        {"SUFRAMA only", "", "", "", true, {"4"}},
        {"linked company's third party", "Sul", "", "", false, {"5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abrirGrid({{"Filtra_SUFRAMA", c.suframa}}, [&](TfrmProcura_Terceiro_Grid &w) {
            w.edtNome_Fantasia->setText(QString::fromUtf8(c.fantasia));
            w.edtRazao_Social->setText(QString::fromUtf8(c.razao));
            w.edtCNPJ_CPF->setText(QString::fromLatin1(c.cnpj));
            // The SUFRAMA case has no text of its own, so a blank in the name supplies the
            // criterion and the flag alone does the narrowing.
            if (c.suframa)
                w.edtNome_Fantasia->setText(" ");
            // Return in an edit has to start the search just as btnFiltrar does; the other picker
            // tests use the button.
            pressKey(w.edtRazao_Social, Qt::Key_Return);
            EXPECT_EQ(ids(w), c.esperados);
        });
    }
}

// Company 2 points to company 1 in PG_Parametro, so its third party 5 can be found and chosen from
// company 1, and the row keeps its own company number.
TEST_F(ProcuraTerceiro, Grid_LinkedCompanyRow_ChosenWithItsCompany)
{
    dar12();
    const int id = abrirGrid({}, [&](TfrmProcura_Terceiro_Grid &w) {
        typeText(w.edtRazao_Social, "Sul");
        click(&w, "btnFiltrar");
        // A failed ASSERT leaves only this lambda, so the check on the returned id after abrirGrid
        // still runs.
        ASSERT_EQ(ids(w), QStringList({"5"}));
        EXPECT_EQ(w.cdsPG_Terceiro.fieldByName("ID_Empresa")->asInteger(), 2);
        doubleClickCurrent(w.DBGTerceiros);
        EXPECT_EQ(w.Nome_Fantasia_Terceiro_Selecionado, "Sul");
        EXPECT_EQ(w.CNPJ_CPF_Selecionado, "98765432000198");
        // The delivery third party of 5 is NULL in the table and reaches the opener as 0.
        EXPECT_EQ(w.ID_Terceiro_Entrega_Selecionado, 0);
    });
    EXPECT_EQ(id, 5);
}

// The person type drives both the caption and the mask of one edit, which starts out for a legal
// person.
TEST_F(ProcuraTerceiro, Grid_PersonType_SwitchesLabelAndMask)
{
    dar12();
    abrirGrid({}, [&](TfrmProcura_Terceiro_Grid &w) {
        EXPECT_EQ(w.lblCNPJ_CPF->text(), "CNPJ");
        EXPECT_EQ(w.edtCNPJ_CPF->inputMask(), vx::EditMask("99.999.999/9999-99;0;_").qtInputMask());
        escolher(w.cboTipo_de_Pessoa, "Física");
        EXPECT_EQ(w.lblCNPJ_CPF->text(), "CPF");
        typeText(w.edtCNPJ_CPF, "39053344705");
        // The mask adds the punctuation while the table holds bare digits, so finding 4 also shows
        // that the search compares 39053344705 and not the text on screen.
        EXPECT_EQ(w.edtCNPJ_CPF->text(), "390.533.447-05");
        click(&w, "btnFiltrar");
        EXPECT_EQ(ids(w), QStringList({"4"}));
    });
}

// ---------------------------------------------------------------- picker: CNPJ confirmation

TEST_F(ProcuraTerceiro, Grid_MandatoryCnpj_OtherDigitsOrNothingKeepsThePicker_SameDigitsChoose)
{
    dar12();
    const int id = abrirGrid({{"Obrigatorio_Filtro_Por_CNPJ", true}}, [&](TfrmProcura_Terceiro_Grid &w) {
        // These expectations are for the dialogs opened from inside the script; the picker itself
        // is handled by the Modals object in abrirGrid.
        Modals modals;
        typeText(w.edtRazao_Social, "Matriz");
        click(&w, "btnFiltrar");
        modals.expect<TfrmConfirmacao_CNPJ_CPF_Terceiro>("TfrmConfirmacao_CNPJ_CPF_Terceiro",
                                                        [](TfrmConfirmacao_CNPJ_CPF_Terceiro &c) {
                                                            EXPECT_EQ(c.lblCNPJ_CPF->text(), "CNPJ");
                                                            // This is the number of the other branch, 2, with
                                                            // the same root as row 1. It must be turned down, so
                                                            // the whole number is compared and not just its
                                                            // first eight digits.
                                                            typeText(c.edtCNPJ_CPF, "12345678000276");
                                                            click(&c, "btnConfirmar");
                                                        });
        messages.expect(Information, "CNPJ não confere com o terceiro selecionado!");
        doubleClickCurrent(w.DBGTerceiros);
        messages.verify();
        EXPECT_TRUE(w.isVisible());

        // Closing the confirmation hands back an empty number, which is treated like a wrong one:
        // same message, and nothing is selected.
        modals.expect("TfrmConfirmacao_CNPJ_CPF_Terceiro", [](QWidget &c) { reject(c); });
        messages.expect(Information, "CNPJ não confere com o terceiro selecionado!");
        doubleClickCurrent(w.DBGTerceiros);
        messages.verify();
        EXPECT_EQ(w.ID_Terceiro_Selecionado, 0);

        // The full number of row 1 lets the choice through, and its id is what abrirGrid returns.
        modals.expect<TfrmConfirmacao_CNPJ_CPF_Terceiro>("TfrmConfirmacao_CNPJ_CPF_Terceiro",
                                                        [](TfrmConfirmacao_CNPJ_CPF_Terceiro &c) {
                                                            typeText(c.edtCNPJ_CPF, "12345678000195");
                                                            click(&c, "btnConfirmar");
                                                        });
        doubleClickCurrent(w.DBGTerceiros);
    });
    EXPECT_EQ(id, 1);
}

// Confirming with an empty edit keeps the dialog open and names the document that fits the person
// type, F for the CPF and J for the CNPJ.
TEST_F(ProcuraTerceiro, Confirmation_EmptyAsksByPersonType)
{
    // The names of a structured binding cannot be captured directly by a lambda in C++17, hence
    // the copies tipo = tipo and texto = texto in the lambdas below.
    for (const auto &[tipo, texto] : {std::pair{"F", "Informe o CPF!"}, std::pair{"J", "Informe o CNPJ!"}}) {
        Modals modals;
        modals.expect<TfrmConfirmacao_CNPJ_CPF_Terceiro>("TfrmConfirmacao_CNPJ_CPF_Terceiro",
                                                        [&, texto = texto](TfrmConfirmacao_CNPJ_CPF_Terceiro &c) {
                                                            messages.expect(Information, texto);
                                                            click(&c, "btnConfirmar");
                                                            messages.verify();
                                                            EXPECT_TRUE(c.isVisible());
                                                        });
        // Starting from "x" makes the empty result meaningful: it must have been read from the
        // dialog when it closed.
        QString informado = "x";
        vx::WindowRegistry::instance().open(
            "TfrmConfirmacao_CNPJ_CPF_Terceiro", &session.main(), [&, tipo = tipo](QWidget &c) { c.setProperty("Tipo_de_Pessoa", tipo); },
            [&](QWidget &c) { informado = c.property("CNPJ_CPF_Informado").toString(); });
        EXPECT_EQ(informado, "") << "closed without confirming";
    }
}

// ---------------------------------------------------------------- picker: the register

TEST_F(ProcuraTerceiro, Grid_PopupItem_OpensTheRegisterOnTheCurrentRow)
{
    dar12();
    // The register stood in by a plain dialog of its name.
    vx::WindowRegistry::instance().add("TfrmPG_Terceiro", [](QWidget *owner) -> QWidget * {
        auto *w = new QDialog(owner);
        w->setObjectName("TfrmPG_Terceiro");
        vx::takeEveryProperty(w); // its script reads what it was given
        return w;
    });
    abrirGrid({}, [&](TfrmProcura_Terceiro_Grid &w) {
        Modals modals;
        // Before any search there is no current row, so the register must open without a select
        // given to it.
        modals.expect("TfrmPG_Terceiro", [](QWidget &r) { EXPECT_FALSE(r.property("Sentenca_SQL_Atual").isValid()); });
        w.mniCadastro_Terceiro->trigger();
        // Verifying here pins the first opening to the first trigger, before a second expectation
        // for the same window name is added.
        modals.verify();

        typeText(w.edtRazao_Social, "Usina");
        click(&w, "btnFiltrar");
        modals.expect("TfrmPG_Terceiro", [](QWidget &r) {
            // After the search for "Usina" the current row is 3 of company 1, and the select must
            // name both the company and the id of that row.
            EXPECT_EQ(r.property("Sentenca_SQL_Atual").toString(),
                      "Select * From PG_Terceiro Where ID_Empresa = 1 and ID_Terceiro = 3");
        });
        w.mniCadastro_Terceiro->trigger();
    });
    // The registry is one instance for the whole process, so an entry left behind would still be
    // there for later tests.
    vx::WindowRegistry::instance().remove("TfrmPG_Terceiro");
}

// ---------------------------------------------------------------- filter dialog

namespace {

// This dialog does not search by itself: it returns a select as text. The tests therefore run that
// text on the session's server, which proves both that it parses and that it picks the right rows.
class FiltroTerceiro : public ProcuraTerceiro {
protected:
    QString filtrar(const QVariantMap &entradas, const std::function<void(TfrmProcura_Terceiro &)> &script)
    {
        Modals modals;
        modals.expect<TfrmProcura_Terceiro>("TfrmProcura_Terceiro", script);
        // The starting text differs from the empty string a cancelled dialog returns, so a
        // callback that never ran cannot pass for a cancel.
        QString sentenca = "não lida";
        vx::WindowRegistry::instance().open(
            "TfrmProcura_Terceiro", &session.main(),
            [&](QWidget &w) {
                for (auto it = entradas.begin(); it != entradas.end(); ++it)
                    w.setProperty(it.key().toLatin1().constData(), it.value());
            },
            [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString(); });
        return sentenca;
    }
    // Hides the grid version of ids. It reads the first column of whatever select it gets and
    // sorts the values as text, so the order of rows plays no part in these tests.
    QStringList ids(const QString &sql)
    {
        QStringList r;
        for (const auto &linha : session.server.query(sql).rows)
            r << linha[0].toString();
        r.sort();
        return r;
    }
};

} // namespace

// The apostrophe in O'Brien would end the SQL literal early if it were not escaped, and the select
// could not run. Rejecting the dialog must give an empty text, which tells the caller that no
// filter was made.
TEST_F(FiltroTerceiro, QuotedNameBuildsASelectThatRuns_ClosingWithoutFilterIsEmpty)
{
    dar12();
    const QString sql = filtrar({}, [&](TfrmProcura_Terceiro &w) {
        EXPECT_TRUE(w.dblkpTipo_Terceiro->isEnabled());
        EXPECT_TRUE(w.btnRepresentante->isEnabled());
        typeText(w.edtRazao_Social, "O'Brien");
        pressKey(w.edtRazao_Social, Qt::Key_Return);
    });
    EXPECT_EQ(ids(sql), QStringList({"4"}));
    EXPECT_EQ(filtrar({}, [](TfrmProcura_Terceiro &w) { reject(w); }), "");
}

// Each case fills one kind of criterion, runs the returned select and compares the sorted ids. At
// the end the dialog is tried with nothing filled in.
TEST_F(FiltroTerceiro, Criteria_Table)
{
    dar12();
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_Terceiro &)> preencher;
        QStringList esperados;
    };
    // The state case shows a difference from the picker: 5 is also in state 41 but belongs to
    // company 2, and the expected list holds only 3 and 7 of company 1. In the type case
    // "Fornecedor" must select type 2 alone; 7 has type 4, whose description merely begins with
    // the same word.
    const std::vector<Caso> casos = {
        {"scheduled customers", [](TfrmProcura_Terceiro &w) { w.chkCliente_de_Programacao->setChecked(true); }, {"1"}},
        {"municipality contains", [](TfrmProcura_Terceiro &w) { w.edtMunicipio->setText("Bernardo"); }, {"2"}},
        {"state", [](TfrmProcura_Terceiro &w) {
             // The country is set first because a state code is only identified together with its
             // country, as in the rows of PG_Estado.
             w.dblkpPais->setKeyValue(vx::Value(55));
             w.dblkpEstado->setKeyValue(vx::Value(41));
         }, {"3", "7"}},
        {"root of the CNPJ", [](TfrmProcura_Terceiro &w) { w.edtCNPJ_CPF->setText("12345678"); }, {"1", "2"}},
        {"type", [](TfrmProcura_Terceiro &w) { escolher(w.dblkpTipo_Terceiro, "Fornecedor"); }, {"3"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString sql = filtrar({}, [&](TfrmProcura_Terceiro &w) {
            c.preencher(w);
            click(&w, "btnFiltrar");
        });
        EXPECT_EQ(ids(sql), c.esperados) << sql.toStdString();
    }
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    // The dialog has to survive the click, with the focus on the type, and closing it afterwards
    // returns no select.
    EXPECT_EQ(filtrar({}, [&](TfrmProcura_Terceiro &w) {
                  click(&w, "btnFiltrar");
                  EXPECT_TRUE(w.isVisible());
                  EXPECT_TRUE(w.dblkpTipo_Terceiro->hasFocus());
              }),
              "");
}

// With the flag set the select returns one column, as a subquery after "in" requires, so a caller
// can embed it in a larger select.
TEST_F(FiltroTerceiro, OnlyIdColumn_WorksAsAMembershipList)
{
    dar12();
    const QString sql = filtrar({{"Retornar_Somente_Campo_ID_Terceiro", true}}, [&](TfrmProcura_Terceiro &w) {
        typeText(w.edtNome_Fantasia, "Alfa");
        click(&w, "btnFiltrar");
    });
    EXPECT_TRUE(sql.startsWith("Select T.ID_Terceiro From")) << sql.toStdString();
    // The first column is now Razao_Social, so the helper returns names: "Alfa" occurs in the
    // Nome_Fantasia of 1 and 2.
    EXPECT_EQ(ids("SELECT Razao_Social FROM PG_Terceiro WHERE ID_Terceiro in (" + sql + ")"),
              QStringList({"Alfa Filial Ltda", "Alfa Matriz Ltda"}));
}

// Two kinds of user get a fixed type. One who is a representative is held to type 1 and to his own
// third parties; the one named in CO_Parametro as ID_Resp_Compra_Improdutiva is held to type 4.
// Behaviour 12 is not granted here, because the second half depends on its absence.
TEST_F(FiltroTerceiro, RepresentativeUser_Type1Locked_ResponsibleOfNonProductive_Type4Locked)
{
    session.main().ID_Representante_Atual = 7;
    const QString sql = filtrar({}, [&](TfrmProcura_Terceiro &w) {
        EXPECT_EQ(w.edtRepresentante->text(), "Sete Vendas");
        EXPECT_FALSE(w.btnRepresentante->isEnabled());
        EXPECT_EQ(w.dblkpTipo_Terceiro->keyValue().toInt(), 1);
        EXPECT_FALSE(w.dblkpTipo_Terceiro->isEnabled());
        click(&w, "btnFiltrar");
    });
    // Representative 7 is tied to 1 and 4, and both are customers.
    EXPECT_EQ(ids(sql), QStringList({"1", "4"}));

    session.main().ID_Representante_Atual = 0;
    // Entity 5 is the ID_Resp_Compra_Improdutiva of company 1 in the fixture. The representative
    // is cleared first so that the earlier rule no longer applies.
    session.main().Entidade_Atual = 5;
    filtrar({}, [&](TfrmProcura_Terceiro &w) {
        EXPECT_EQ(w.dblkpTipo_Terceiro->keyValue().toInt(), 4);
        EXPECT_FALSE(w.dblkpTipo_Terceiro->isEnabled());
        EXPECT_FALSE(w.btnRepresentante->isEnabled()) << "no linked representatives, no behaviour 12";
        // The locked type already is a criterion, so the refusal comes from the representative
        // rule. The dialog stays open with an empty select until the script rejects it.
        messages.expect(Information, "Filtro não disponível para o usuário atual!");
        click(&w, "btnFiltrar");
        messages.verify();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Sentenca_SQL, "");
        reject(w);
    });
}
