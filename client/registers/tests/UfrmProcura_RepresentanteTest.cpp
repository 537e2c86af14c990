// The representative picker: the command it sends for the user's linked representatives, the
// last of equal names winning, a double click on nothing, an empty reply, and its outputs left
// as properties for openers through the window registry.

#include "client/registers/UfrmProcura_Representante.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QListWidget>

using namespace vx::test;

namespace {

// Representatives 3 and 9 differ by a trailing space alone, which is what the test of equal names
// relies on. Number 13 is marked unavailable and 14 belongs to company 2.
const QString kProcuraRepresentanteFixture = QStringLiteral(
    "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
    "(3, 1, 'ACME', 'S'), (5, 1, 'Beta Vendas', 'S'), (7, 1, 'Gama', 'S'), (9, 1, 'ACME ', 'S'), (12, 1, 'Delta', 'S'),"
    "(13, 1, 'Inativo', 'N'), (14, 2, 'Outra Empresa', 'S');");

class ProcuraRepresentante : public RegistroTeste {
protected:
    ProcuraRepresentante() : RegistroTeste(kProcuraRepresentanteFixture) {}

    // Returns the texts from top to bottom exactly as stored in the list, trailing spaces
    // included, so that "ACME" and "ACME " can be told apart.
    QStringList itens(const QListWidget *lista)
    {
        QStringList out;
        for (int i = 0; i < lista->count(); ++i)
            out << lista->item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(ProcuraRepresentante, LinkedUser_SendsTheList_OffersOnlyThose)
{
    // The linked representatives are held as one text, and it travels in the command unchanged,
    // including the space after the comma. It must be set before the picker opens and sends its
    // request.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("7, 12");
    session.server.clearRecords();
    Modals modals;
    modals.expect<TfrmProcura_Representante>("TfrmProcura_Representante", [&](TfrmProcura_Representante &w) {
        EXPECT_EQ(w.windowTitle(), "Representantes Disponíveis");
        // The order is by name and not by number: Delta is 12 and Gama is 7.
        EXPECT_EQ(itens(w.lbRepresentantes), QStringList({"Delta", "Gama"}));
        selectText(w.lbRepresentantes, "Gama");
        doubleClickCurrent(w.lbRepresentantes);
    });
    int id = -1;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), nullptr, {}, [&](QWidget &w) {
        id = w.property("Representante_Selecionado").toInt();
        nome = w.property("Descricao_Representante_Selecionado").toString();
    });
    EXPECT_EQ(id, 7);
    EXPECT_EQ(nome, "Gama");
    // Calling last() on an empty list is invalid, so the test stops here if no command was
    // recorded.
    ASSERT_FALSE(session.server.commandTexts().isEmpty());
    EXPECT_EQ(session.server.commandTexts().last(),
              "<retornar_representante><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>7, 12"
              "</id_dos_representantes_vinculados_a_entidade_atual></retornar_representante>");
}

TEST_F(ProcuraRepresentante, EqualNames_EitherReturnsTheLaterInTheReply)
{
    // Row 0 shows the name of representative 3 and row 1 that of 9, yet both passes must return 9.
    // The picker goes back from the chosen name to the reply, ignores the trailing space and keeps
    // the last match.
    for (const int linha : {0, 1}) {
        TfrmProcura_Representante w(&session.main());
        Modals modals;
        modals.expect<TfrmProcura_Representante>("TfrmProcura_Representante", [&](TfrmProcura_Representante &p) {
            // A failed ASSERT leaves this handler only, not the whole test. It makes sure that
            // rows 0 and 1 really are the two equal names before one is chosen.
            ASSERT_EQ(itens(p.lbRepresentantes).mid(0, 2), QStringList({"ACME", "ACME "}));
            selectRow(p.lbRepresentantes, linha);
            doubleClickCurrent(p.lbRepresentantes);
        });
        vx::showModal(w);
        EXPECT_EQ(w.Representante_Selecionado, 9) << "row " << linha;
        // The description comes from the matched representative and not from the row clicked, so
        // its trailing space appears even when row 0 was chosen.
        EXPECT_EQ(w.Descricao_Representante_Selecionado, "ACME ");
    }
    EXPECT_TRUE(session.server.commandTexts().contains("<retornar_representante><id_empresa>1</id_empresa></retornar_representante>"))
        << "a user without linked representatives sends only the company";
}

TEST_F(ProcuraRepresentante, DoubleClickOnNothing_AsksAndStays_ClosingReturnsNothing)
{
    TfrmProcura_Representante w(&session.main());
    Modals modals;
    modals.expect<TfrmProcura_Representante>("TfrmProcura_Representante", [&](TfrmProcura_Representante &p) {
        messages.expect(Information, "Favor selecionar um representante !");
        // An invalid index stands for a double click on the empty part of the list.
        doubleClick(p.lbRepresentantes, QModelIndex());
        messages.verify();
        EXPECT_TRUE(p.isVisible()) << "the picker stays open";
        // The refusal leaves the picker open, so the handler has to close it itself or showModal
        // would not return.
        p.reject();
    });
    vx::showModal(w);
    EXPECT_EQ(w.Representante_Selecionado, 0);
    EXPECT_EQ(w.Descricao_Representante_Selecionado, "");
    // The property must agree with the field, because openers that go through the window registry
    // read the property alone.
    EXPECT_EQ(w.property("Representante_Selecionado").toInt(), 0);
}

TEST_F(ProcuraRepresentante, EmptyReply_EmptyListAndZero)
{
    // Prepared before the picker is made, so that its request for the list already meets this
    // reply. The window must still open normally and close with no one chosen.
    session.server.reply("Geral", "retornar_representante", "");
    TfrmProcura_Representante w(&session.main());
    Modals modals;
    modals.expect<TfrmProcura_Representante>("TfrmProcura_Representante", [&](TfrmProcura_Representante &p) {
        EXPECT_EQ(p.lbRepresentantes->count(), 0);
        p.reject();
    });
    vx::showModal(w);
    EXPECT_EQ(w.Representante_Selecionado, 0);
}
