// "Filtro de Títulos" over the demo's payables of Usina Norte (90704, slip of 341) and of the
// second supplier (90705, slip of 237), account 52 taken as a wallet account and the demo's
// batches of it remitted, into the empty payables batch 90796: the one-title include by number
// and parcel, the numeric checks, "Incluir Todos" taking one third party only, the totals, the
// municipality refused without country and state, a server refusal shown as it came, and a
// due-date start inside the margin cleared with the focus kept.

#include "client/finance/UfrmFI_Bordero_Item.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include "tests/support/Fixtures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// The window is built and shown in the constructor, so each test begins with it open on the empty
// batch 90796. The smart pointer owns the window; janela is only a shorter way to reach it.
class Bordero_Item : public RegistroTeste {
protected:
    Bordero_Item() : RegistroTeste(QString())
    {
        session.loadDemo();
        // The demo's own batches are moved to status 2 because a title in a batch still at status
        // 1 is refused by the server, as a later test shows. Without this the include tests could
        // not succeed.
        session.server.exec(QStringLiteral(
            "UPDATE FI_Conta SET ID_Conta_Grupo = 1 WHERE ID_Conta = 52;"
            "UPDATE FI_Bordero SET ID_Status_Bordero = 2 WHERE ID_Bordero IN (90702, 90703);"
            "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, ID_Especie_Titulo, ID_Especie_Banco_Layout)"
            " VALUES (90796, 1, 52, 1, '2026-12-18 08:00:00', 5, 5);"));
        // The window is created by its class name and receives its parameters as properties, the
        // same way an opener without its header would do it.
        w = vx::WindowRegistry::instance().create<TfrmFI_Bordero_Item>(QStringLiteral("TfrmFI_Bordero_Item"), &session.main());
        janela = w.get();
        // All five parameters are in place before the window is shown.
        for (const auto &[nome, valor] : {std::pair{"ID_Bordero", 90796}, {"ID_Especie_Titulo", 5}, {"ID_Empresa_Bordero", 1}, {"ID_Conta_Bordero", 52},
                                          {"ID_Especie_Banco_Layout", 5}})
            w->setProperty(nome, valor);
        showWindow(w.get());
        // The demo's suppliers say nothing of keeping their titles in portfolio.
        janela->cbSem_Titulos_em_Carteira->setChecked(false);
    }

    QString itens()
    {
        // The ids come back joined by commas, and as an empty text when the batch has no items.
        // This reads the server's table, not the window's list.
        return session.server.value(QStringLiteral("Select Group_Concat(ID_Titulo) From FI_Bordero_Item Where ID_Bordero = 90796"));
    }

    // As a member, the clock is fixed before the constructor body runs, so loading the demo and
    // showing the window both happen at this date. Members are destroyed in reverse order, so the
    // window goes before the clock.
    FixedClock clock{QDateTime(QDate(2026, 12, 18), QTime(10, 0))};
    std::unique_ptr<TfrmFI_Bordero_Item> w;
    TfrmFI_Bordero_Item *janela = nullptr;
};

} // namespace

TEST_F(Bordero_Item, NumberAndParcelTyped_TheirOneTitleIncludedAndTheFieldsCleared)
{
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Filtro de Títulos"));
    // Both include buttons stay disabled until a filter has brought a list.
    EXPECT_FALSE(janela->btnItens_Selecionados->isEnabled());
    EXPECT_FALSE(janela->btnTodos_Itens->isEnabled());

    // The check runs when the field loses the focus, not while typing, so the message is announced
    // ahead of the leave.
    messages.expect(Information, QStringLiteral("Número do Título somente pode ser numérico"));
    typeText(janela->edtNumero_Titulo, QStringLiteral("12a"));
    leave(janela->edtNumero_Titulo);
    messages.verify();
    // The focus and the selection are examined only after pending events have run, since leaving
    // the field is itself a focus change that must finish first.
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->edtNumero_Titulo->selectedText(), QStringLiteral("12a"));
    EXPECT_TRUE(janela->edtNumero_Titulo->hasFocus());

    // The rejected text is replaced as a whole. On leaving, 4705 is filled with zeros to eight
    // digits, the form in which title numbers are kept.
    replaceText(janela->edtNumero_Titulo, QStringLiteral("4705"));
    leave(janela->edtNumero_Titulo);
    EXPECT_EQ(janela->edtNumero_Titulo->text(), QStringLiteral("00004705"));
    typeText(janela->edtParcela, QStringLiteral("1"));
    // Leaving the parcel with both fields filled is enough to send the include; no button is
    // clicked. The server receives a single command with the title's id, 90705, found from number
    // 4705 and parcel 1.
    leave(janela->edtParcela);
    EXPECT_EQ(Comandos_Enviados(session, "inserir_fi_bordero_item"),
              (QStringList{QStringLiteral("<inserir_fi_bordero_item><id_empresa>1</id_empresa><id_bordero>90796</id_bordero>"
                                          "<id_dos_titulos>90705</id_dos_titulos></inserir_fi_bordero_item>")}));
    EXPECT_EQ(itens(), QStringLiteral("90705"));
    EXPECT_EQ(janela->Mensagem_Rejeicao, QString());
    EXPECT_TRUE(janela->edtNumero_Titulo->text().isEmpty()) << janela->edtNumero_Titulo->text().toStdString();
    EXPECT_TRUE(janela->edtParcela->text().isEmpty());
    EXPECT_FALSE(janela->cdsFI_Titulo.active()) << "the list closed after the include";
}

TEST_F(Bordero_Item, Totals_ThenAllIncluded_OneThirdPartyPerPayablesBatch)
{
    click(janela->btnFiltrar);
    // The two rows are titles 90704 and 90705, one from each supplier. The rest of the test
    // depends on both being there.
    ASSERT_EQ(janela->cdsFI_Titulo.recordCount(), 2);
    EXPECT_TRUE(janela->btnTodos_Itens->isEnabled());
    std::vector<vx::Bookmark> todos;
    // The walk gathers a bookmark for every row, which the grid then takes as its selection, as if
    // the user had marked them all.
    for (janela->cdsFI_Titulo.first(); !janela->cdsFI_Titulo.eof(); janela->cdsFI_Titulo.next())
        todos.push_back(janela->cdsFI_Titulo.bookmark());
    janela->gridTitulos->setSelectedBookmarks(todos);
    click(janela->btnTotalizar_Titulos_Selecionados);
    // The count is shown with four digits and the sum in Brazilian format, with a point for
    // thousands and a comma for decimals.
    EXPECT_EQ(janela->lblTitulos_Selecionados->text(), QStringLiteral("Títulos Selecionados : 0002"));
    EXPECT_EQ(janela->lblTotal_Selecionados->text(), QStringLiteral("Total Selecionados : 3.630,50"));

    // The two messages are expected in this order: the confirmation first, then the refusal once a
    // title of a second supplier is met.
    messages.expect(Confirmation, QStringLiteral("Confirma inclusão de TODOS os títulos filtrados?"), Answer::Yes)
        .expect(Information, QStringLiteral("Bordero de Titulos à Pagar não permite a seleção de títulos de diversos Terceiros, Verifique!"));
    click(janela->btnTodos_Itens);
    messages.verify();
    const QString incluido = itens();
    // One title goes in and the other is turned down. Which one depends on the order of the list,
    // so either is accepted here.
    EXPECT_TRUE(incluido == QStringLiteral("90704") || incluido == QStringLiteral("90705")) << incluido.toStdString();
    // The dialog still ends as accepted although one title was refused, because the batch did
    // change.
    EXPECT_EQ(janela->result(), QDialog::Accepted);
}

TEST_F(Bordero_Item, MunicipalityWithoutCountryAndState_NoFilter)
{
    typeText(janela->edtMunicipio, QStringLiteral("D'Ávila"));
    messages.expect(Information, QStringLiteral("Não é possível efetuar um filtro por Município sem antes selecionar obrigatoriamente o País e o Estado!"));
    click(janela->btnFiltrar);
    messages.verify();
    // The refusal comes before the query: the list was never opened.
    EXPECT_FALSE(janela->cdsFI_Titulo.active());
}

TEST_F(Bordero_Item, ServerRefusal_ShownAsItCame_NothingInserted_TheListKept)
{
    click(janela->btnFiltrar);
    // Locating the title also moves the cursor to it, so the bookmark taken next is that of 90704
    // and nothing else is selected.
    ASSERT_TRUE(janela->cdsFI_Titulo.locate(QStringLiteral("ID_Titulo"), 90704));
    janela->gridTitulos->setSelectedBookmarks({janela->cdsFI_Titulo.bookmark()});
    // Meanwhile another batch awaiting sending took the title.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = 1 WHERE ID_Bordero = 90702;"));
    // The number is read while the list is open and without its surrounding blanks, as the
    // server's message carries it.
    const QString numero = janela->cdsFI_Titulo.fieldByName(QStringLiteral("FI_Numero_Titulo"))->asString().trimmed();
    messages.expect(Information, QStringLiteral("Título %1/01 já está em um borderô aguardando remessa.").arg(numero));
    click(janela->btnItens_Selecionados);
    messages.verify();
    // The server's text is also kept in the window, unaltered, for whoever reads it after the
    // message is closed.
    EXPECT_EQ(janela->Mensagem_Rejeicao, QStringLiteral("Título %1/01 já está em um borderô aguardando remessa.").arg(numero));
    EXPECT_TRUE(itens().isEmpty());
    // After a refusal the list stays open so the user can choose again, unlike the successful
    // include by number, which closes it.
    EXPECT_TRUE(janela->cdsFI_Titulo.active());
}

TEST_F(Bordero_Item, DueDateStartWithinTheMargin_RefusedClearedAndFocusKept)
{
    // This clock overrides the fixture's for this test. The 11th of March 2024 is a Monday and the
    // date typed, the 8th, is the Friday before: exactly 3 days away, and still refused.
    FixedClock segunda(QDateTime(QDate(2024, 3, 11), QTime(10, 0)));
    // The field needs the focus first, because the check happens when it is left.
    janela->edtData_Inicial_Vcto->setFocus();
    janela->edtData_Inicial_Vcto->setDate(QDate(2024, 3, 8));
    messages.expect(Information, QStringLiteral("Título a ser filtrado não pode estar a 3 dias da Data atual!"));
    leave(janela->edtData_Inicial_Vcto);
    messages.verify();
    // The field is emptied and focused again; both are checked after the pending events, once the
    // focus has settled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->edtData_Inicial_Vcto->isEmpty());
    EXPECT_TRUE(janela->edtData_Inicial_Vcto->hasFocus());
}
