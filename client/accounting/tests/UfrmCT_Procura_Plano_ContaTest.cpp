// The account search: the list and its inputs, ordering and searching, single and multiple
// choice, the refusal of totalling accounts.

#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/accounting/tests/Plano_ContaTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vx::test;

namespace {

// Runs the account search as a modal dialog and checks both what it shows and what it gives back.
// Each test sets the inputs as properties, acts on the open dialog in a script, and reads the
// three outputs when it closes. Accounts without the posting flag are left out of the list when
// totalling accounts are not permitted, and a second test at the moment of choice refuses those
// that another account names as its parent. Single choice closes on a double click or Return,
// multiple choice on its button.
const QString kTotalizadoraRecusada = QStringLiteral("Não é possível selecionar uma Conta Contábil Totalizadora");

class ProcuraPlanoConta : public PlanoContaTeste {
protected:
    // Runs the dialog through the registry as the other areas do; the script acts on it
    // while it is shown and the outputs are read from its properties at closing.
    struct Saida {
        // The type comes back as the caption shown in the list, "Credora" or "Devedora", not as
        // the stored letter. In multiple choice the description and the type stay empty.
        QString conta, descricao, tipo;
    };
    // The inputs must be set before the list is loaded, which is why they go in a function of
    // their own and not in the script. An empty function leaves the dialog's defaults.
    Saida procurar(const std::function<void(QWidget &)> &entradas, const std::function<void(TfrmCT_Procura_Plano_Conta &)> &script)
    {
        Modals modals;
        modals.expect<TfrmCT_Procura_Plano_Conta>("TfrmCT_Procura_Plano_Conta", script);
        Saida saida;
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCT_Procura_Plano_Conta"), &session.main(), entradas, [&](QWidget &w) {
            // The outputs are fetched by name. In Qt an unknown property gives an invalid value
            // whose text is empty, so a renamed property would still pass the checks that expect
            // "".
            saida = {w.property("ID_Conta_Contabil").toString(), w.property("Descricao_Conta_Contabil").toString(),
                     w.property("Tipo_de_Conta_Contabil").toString()};
        });
        return saida;
    }

    // Finds each code to take its bookmark, which moves the cursor to the last one given. The
    // bookmarks are handed over in the caller's order, so a test can mark accounts out of list
    // order.
    static void marcar(TfrmCT_Procura_Plano_Conta &w, const QStringList &codigos)
    {
        std::vector<vx::Bookmark> marcas;
        for (const QString &codigo : codigos) {
            EXPECT_TRUE(w.cdsCT_Plano_Conta.locate(QStringLiteral("ID_Conta_Contabil"), vx::Value(codigo))) << codigo.toStdString();
            marcas.push_back(w.cdsCT_Plano_Conta.bookmark());
        }
        w.dbgPlano_Conta->setSelectedBookmarks(marcas);
    }

    // Clicks the middle of the title, away from the edges where a header starts resizing: a column
    // at 100 that is 80 wide is clicked at 140. Mouse events go to the header's viewport, and the
    // position used already allows for scrolling.
    static void clicarTitulo(TfrmCT_Procura_Plano_Conta &w, const QString &campo)
    {
        QHeaderView *header = w.dbgPlano_Conta->horizontalHeader();
        const int coluna = w.dbgPlano_Conta->columnOf(campo);
        ASSERT_GE(coluna, 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(coluna) + header->sectionSize(coluna) / 2, header->height() / 2));
    }

    static QString atual(TfrmCT_Procura_Plano_Conta &w)
    {
        return w.cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString();
    }
};

} // namespace

// Walks through three orderings in one dialog, since the search box looks in the column the list
// is ordered by.
TEST_F(ProcuraPlanoConta, Single_CurrentCompanysChartInCodeTextOrder_TitleOrders_SearchMovesWithoutFiltering)
{
    const Saida saida = procurar({}, [&](TfrmCT_Procura_Plano_Conta &w) {
        EXPECT_EQ(w.windowTitle(), "Procurar Plano de Contas");
        EXPECT_FALSE(w.btnRetornar_Contas->isVisible());
        EXPECT_FALSE(w.dbgPlano_Conta->multiSelect());
        // The codes are ordered as text, so 31201 comes before 4.
        EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "ID_Conta_Contabil"), QStringList({"3", "31", "31201", "4", "42100", "42101", "42199"}));
        // The list shows captions in place of the stored letters. The unknown type of 42199 is
        // left empty here, while the printed listing calls it "Devedora".
        EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "Tipo_de_Conta_Contabil"),
                  QStringList({"Credora", "Credora", "Credora", "Devedora", "Devedora", "Devedora", ""}));
        EXPECT_EQ(w.grpOrdenado_por->title(), "Ordenado por:");
        EXPECT_EQ(w.lblCampo_Ordenado->text(), "Conta Contábil");
        EXPECT_EQ(w.focusWidget(), w.edtBusca);

        clicarTitulo(w, "Descricao_Conta_Contabil");
        EXPECT_EQ(w.lblCampo_Ordenado->text(), "Descrição");
        EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "ID_Conta_Contabil").first(), "42199");
        // The leading space and the small letters must not matter: " fre" still finds "FRETES
        // SOBRE VENDAS", account 42101.
        typeText(w.edtBusca, " fre");
        EXPECT_EQ(atual(w), "42101");
        EXPECT_EQ(w.cdsCT_Plano_Conta.recordCount(), 7) << "the search never filters";
        replaceText(w.edtBusca, "zzz");
        EXPECT_EQ(atual(w), "42101") << "no match leaves the row where it was";

        clicarTitulo(w, "Tipo_de_Conta_Contabil");
        EXPECT_EQ(w.lblCampo_Ordenado->text(), "Tipo de Conta");
        // Matches the caption "Credora", which the user sees, although the column stores a single
        // letter.
        replaceText(w.edtBusca, "cred");
        EXPECT_EQ(w.cdsCT_Plano_Conta.fieldByName("Tipo_de_Conta_Contabil")->asString(), "Credora");

        clicarTitulo(w, "ID_Conta_Contabil");
        // "312" is enough to land on 31201, and Return in the grid then chooses it and closes the
        // dialog.
        replaceText(w.edtBusca, "312");
        pressKey(w.dbgPlano_Conta, Qt::Key_Return);
    });
    EXPECT_EQ(saida.conta, "31201");
    EXPECT_EQ(saida.descricao, "VENDA DE PRODUTOS");
    EXPECT_EQ(saida.tipo, "Credora");
}

// Shows the two barriers separately. The list leaves out 3, 31 and 4 as totalling accounts and
// 42199 for its unknown flag; 42100 is listed as a posting account but refused when chosen,
// because 42101 names it as parent.
TEST_F(ProcuraPlanoConta, TotallingNotAllowed_OnlyPostingListed_AccountNamedAsParentRefused_DialogStaysOpen)
{
    const Saida saida = procurar(
        [](QWidget &w) {
            w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](TfrmCT_Procura_Plano_Conta &w) {
            EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "ID_Conta_Contabil"), QStringList({"31201", "42100", "42101"}));
            selectText(w.dbgPlano_Conta, "42100");
            messages.expect(Information, kTotalizadoraRecusada);
            doubleClickCurrent(w.dbgPlano_Conta);
            messages.verify();
            EXPECT_TRUE(w.isVisible());
            // A refusal must leave the output empty, or a caller could take the refused code after
            // the dialog is closed.
            EXPECT_EQ(w.ID_Conta_Contabil, "");
            selectText(w.dbgPlano_Conta, "42101");
            doubleClickCurrent(w.dbgPlano_Conta);
        });
    EXPECT_EQ(saida.conta, "42101");
    EXPECT_EQ(saida.descricao, "FRETES SOBRE VENDAS");
    EXPECT_EQ(saida.tipo, "Devedora");
}

TEST_F(ProcuraPlanoConta, SpecificConditionAndAnotherCompany_ListThatChart_ClosingWithoutChoiceReturnsNothing)
{
    // The condition is a continuation of the dialog's own where clause, so it has to begin with
    // "and". 42199 drops out because its type is not D.
    const Saida debito = procurar(
        [](QWidget &w) { w.setProperty("Condicao_Especifica", QStringLiteral("  and Tipo_de_Conta_Contabil = 'D'")); },
        [&](TfrmCT_Procura_Plano_Conta &w) {
            EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "ID_Conta_Contabil"), QStringList({"4", "42100", "42101"}));
            pressKey(&w, Qt::Key_Escape);
        });
    EXPECT_EQ(debito.conta, "");
    EXPECT_EQ(debito.descricao, "");

    procurar([](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", 2); },
             [&](TfrmCT_Procura_Plano_Conta &w) {
                 EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "Descricao_Conta_Contabil"), QStringList({"RECEITAS", "VENDA DE PRODUTOS ANTIGA"}));
                 reject(w);
             });
    // Zero gives the same 7 accounts as leaving the company unset.
    procurar([](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", 0); },
             [&](TfrmCT_Procura_Plano_Conta &w) {
                 EXPECT_EQ(w.cdsCT_Plano_Conta.recordCount(), 7) << "0 is the current company";
                 reject(w);
             });
}

TEST_F(ProcuraPlanoConta, Multiple_MarkedCodesAsIntegersInListOrder_DoubleClickDoesNothing_NoMarkReturnsEmpty)
{
    // Company 3 is used because its chart has a code with a leading zero, 0110, which shows the
    // conversion to integers.
    const auto multipla = [](QWidget &w) {
        w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", true);
        w.setProperty("ID_Empresa_Selecionada", 3);
    };
    const Saida saida = procurar(multipla, [&](TfrmCT_Procura_Plano_Conta &w) {
        EXPECT_TRUE(w.btnRetornar_Contas->isVisible());
        EXPECT_EQ(w.btnRetornar_Contas->text(), "&Retornar Contas");
        EXPECT_TRUE(w.dbgPlano_Conta->multiSelect());
        EXPECT_EQ(coluna(w.cdsCT_Plano_Conta, "ID_Conta_Contabil"), QStringList({"0110", "15", "2", "7"}));
        doubleClickCurrent(w.dbgPlano_Conta);
        pressKey(w.dbgPlano_Conta, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "one account is chosen only in single selection";
        // Marked as 2, 0110, 15 but returned as "110,15,2": the result follows the list, and 0110
        // loses its zero.
        marcar(w, {"2", "0110", "15"});
        click(w.btnRetornar_Contas);
    });
    EXPECT_EQ(saida.conta, "110,15,2");
    EXPECT_EQ(saida.descricao, "");
    EXPECT_EQ(saida.tipo, "");

    bool fechou = false;
    const Saida vazia = procurar(multipla, [&](TfrmCT_Procura_Plano_Conta &w) {
        click(w.btnRetornar_Contas);
        // Read inside the script, while the window is sure to exist. Accepted tells this empty
        // answer apart from a dialog that was cancelled.
        fechou = !w.isVisible() && w.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(vazia.conta, "");
}

// The walk takes 31201, stops at 42100 and does not reach 42101. The second press must return
// "31201,42101"; if the first result were kept, 31201 would appear twice.
TEST_F(ProcuraPlanoConta, Multiple_TotallingNotAllowed_WalkStopsAtTheRefusedAccount_PressingAgainStartsAnew)
{
    const Saida saida = procurar(
        [](QWidget &w) {
            w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", true);
            w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](TfrmCT_Procura_Plano_Conta &w) {
            marcar(w, {"31201", "42100", "42101"});
            messages.expect(Information, kTotalizadoraRecusada);
            click(w.btnRetornar_Contas);
            messages.verify();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.ID_Conta_Contabil, "31201") << "the codes before the refused one";
            marcar(w, {"42101", "31201"});
            click(w.btnRetornar_Contas);
        });
    EXPECT_EQ(saida.conta, "31201,42101");
}

// The totalling test counts the rows of every company's chart: a posting account that only
// another company's chart names as a parent is refused too.
TEST_F(ProcuraPlanoConta, TotallingTest_CountsOverEveryCompanysChart)
{
    // In company 1 no account has 31201 as its parent, and the tests above choose it freely. This
    // one row of company 2 is enough to have it refused.
    session.server.exec("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
                        "Lancamento_ou_Totalizadora, ID_Conta_Totalizadora) VALUES (2, '31299', 'SUBCONTA DA FILIAL', 'C', 'L', '31201');");
    procurar([](QWidget &w) { w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false); },
             [&](TfrmCT_Procura_Plano_Conta &w) {
                 selectText(w.dbgPlano_Conta, "31201");
                 messages.expect(Information, kTotalizadoraRecusada);
                 doubleClickCurrent(w.dbgPlano_Conta);
                 messages.verify();
                 EXPECT_TRUE(w.isVisible());
                 // The refused dialog is still open, so the script must close it for procurar to
                 // return.
                 reject(w);
             });
}
