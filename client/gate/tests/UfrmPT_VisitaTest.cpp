// The visits (the vehicle and invoice rules of the confirm, "Finalizar", F4) and the weighing
// cards (the number given only on insert).

#include "client/gate/UfrmPT_Cartao_Entrada_Saida.h"
#include "client/gate/UfrmPT_Visita.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Visit 1 is inside, visit 2 has left; visit 3 is of company 2. Cards 1 and 2 of company 1.
const QString kVisitaFixture = QStringLiteral(R"(
INSERT INTO PT_Visita (ID_Visita, ID_Empresa, Numero_Cracha, Nome_Completo, Documento, Razao_Social_Empresa, Visitado, Data_Entrada, Data_Saida) VALUES
  (1, 1, 10, 'Ana Souza', 'RG 1', 'Alfa', 'Carlos', '2016-01-05 08:00:00', NULL),
  (2, 1, 11, 'Rui Lima', 'RG 2', 'Beta', 'Carlos', '2016-01-04 08:00:00', '2016-01-04 10:00:00'),
  (3, 2, 12, 'Eva Reis', 'RG 3', 'Gama', 'Paula', '2016-01-05 09:00:00', NULL);
INSERT INTO PT_Cartao_Entrada_Saida (ID_Empresa, Numero_Cartao_PT_Entrada_Saida, Disponivel) VALUES (1, 1, 'S'), (1, 2, 'N'), (2, 9, 'S');
)");

class Visita : public RegistroTeste {
protected:
    Visita() : RegistroTeste(kVisitaFixture, 1, 3) { session.server.grant({"PT_Visita", "PT_Cartao_ES"}); }

    // Writes through the dataset field rather than the edit control, so the tests reach the checks
    // made on confirm without depending on typing or focus. The value is read as UTF-8 because
    // some names carry accents.
    void texto(TfrmPT_Visita &w, const char *campo, const char *valor)
    {
        w.cdsPT_Visita.fieldByName(QString::fromLatin1(campo))->setText(QString::fromUtf8(valor));
    }

    // Starts an insert and fills the visitor's data, leaving vehicle and invoice blank. The record
    // is still being edited on return, so each caller can add its own values and confirm.
    void novaVisita(TfrmPT_Visita &w)
    {
        click(&w, "btnIncluir");
        texto(w, "Numero_Cracha", "20");
        texto(w, "Nome_Completo", "Luís Prado");
        texto(w, "Documento", "RG 9");
        texto(w, "Razao_Social_Empresa", "Delta");
        texto(w, "Visitado", "Carlos");
    }

    // Built with the fixture, before the test body opens a window, so times taken from the clock
    // are exact. It stands at 14:30 until a test advances it.
    FixedClock clock{QDateTime(QDate(2016, 1, 5), QTime(14, 30))};
};

} // namespace

TEST_F(Visita, ListsTheVisitsInside_NewVisitTakesTheTimes_AndItsChecks)
{
    auto w = abrir<TfrmPT_Visita>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Visitas");
    // Visit 2 already has an exit time and visit 3 belongs to company 2.
    EXPECT_EQ(coluna(w->cdsPT_Visita, "ID_Visita"), QStringList({"1"}));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());

    novaVisita(*w);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    // novaVisita does not set the arrival or the company, so both values checked here come from
    // the window itself.
    EXPECT_EQ(w->cdsPT_Visita.fieldByName("Data_Chegada")->asDateTime(), QDateTime(QDate(2016, 1, 5), QTime(14, 30)));
    EXPECT_EQ(w->cdsPT_Visita.fieldByName("ID_Empresa")->asInteger(), 1);

    // Vehicle and colour are blank too, yet the plate message is the one expected: the plate's
    // form is checked before the completeness of the vehicle data.
    texto(*w, "Placa_Veiculo", "ABC12");
    messages.expect(Information, "A placa informada é inválida. Favor fornecer novamente.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->dbedtPlaca_Veiculo);

    // With a valid plate, the same message comes twice and the focus tells which field is missing:
    // first the vehicle, then the colour.
    texto(*w, "Placa_Veiculo", "ABC1234");
    messages.expect(Information, "É necessário fornecer todas as informações do veículo.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->dbedtVeiculo);
    texto(*w, "Veiculo", "Gol");
    messages.expect(Information, "É necessário fornecer todas as informações do veículo.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->dbedtCor_Veiculo);
    texto(*w, "Cor_Veiculo", "Prata");

    // A series without a number is refused, and the visit must stay in edit so the user can
    // complete it.
    texto(*w, "Serie_Nota_Fiscal", "1");
    messages.expect(Information, "É necessário fornecer todas as informações da Nota Fiscal.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->dbedtNota_Fiscal);
    EXPECT_TRUE(w->Editando());

    // A number alone is enough.
    texto(*w, "Serie_Nota_Fiscal", "");
    texto(*w, "Nota_Fiscal", "4411");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // In SQL, joining with a NULL gives NULL, so this one value proves that plate, invoice and
    // company were all stored.
    EXPECT_EQ(servidor("SELECT Placa_Veiculo || '/' || Nota_Fiscal || '/' || ID_Empresa FROM PT_Visita WHERE Numero_Cracha = 20"),
              "ABC1234/4411/1");
    EXPECT_EQ(coluna(w->cdsPT_Visita, "Numero_Cracha"), QStringList({"10", "20"}));
    EXPECT_EQ(w->cdsPT_Visita.fieldByName("Numero_Cracha")->asInteger(), 20) << "on the new visit";
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
}

TEST_F(Visita, Finalizar_RecordsTheExit_NotWhileEditing)
{
    auto w = abrir<TfrmPT_Visita>();
    click(w.get(), "btnAlterar");
    // Calls the handler directly, so its own check is tested whatever the state of the button. No
    // message is queued for it.
    w->btnFinalizarClick(); // no question: the visit is being edited
    // Moves the clock from 14:30 to 14:31, so the time F4 writes differs from the stored 08:00 and
    // from the time the window was opened.
    clock.advance(60);
    w->dbdeData_Entrada->setFocus();
    pressKey(w->dbdeData_Entrada, Qt::Key_F4);
    EXPECT_EQ(w->cdsPT_Visita.fieldByName("Data_Entrada")->asDateTime(), QDateTime(QDate(2016, 1, 5), QTime(14, 31)));
    click(w.get(), "btnCancelar");
    // Counts both companies: visits 1 and 3 are still open, so neither the refused finish nor the
    // cancelled edit reached the server.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Visita WHERE Data_Saida IS NULL"), "2");

    // The answers are used in order. "No" must leave the visit open, otherwise the second click
    // would have nothing to finish.
    messages.expect(Confirmation, "Confirma o fim da visita?", Answer::No).expect(Confirmation, "Confirma o fim da visita?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The first 16 characters stop at the minute, so the comparison does not depend on how seconds
    // are stored.
    EXPECT_EQ(servidor("SELECT Data_Saida FROM PT_Visita WHERE ID_Visita = 1").left(16), "2016-01-05 14:31");
    // Visit 1 was the one row listed; once it has left, the list is empty and there is nothing to
    // finish.
    EXPECT_TRUE(w->cdsPT_Visita.isEmpty());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(Visita, Cards_NumberOnlyOnInsert_AvailableByDefault)
{
    auto w = abrir<TfrmPT_Cartao_Entrada_Saida>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Cartões de Pesagem Eletrônica");
    // Card 9 belongs to company 2 and is not listed.
    EXPECT_EQ(coluna(w->cdsPT_Cartao_Entrada_Saida, "Numero_Cartao_PT_Entrada_Saida"), QStringList({"1", "2"}));
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(w->dbedtNumero_Cartao_PT_Entrada_Saida->isEnabled());
    vx::ClientDataSet &cartoes = w->cdsPT_Cartao_Entrada_Saida;
    EXPECT_EQ(cartoes.fieldByName("Disponivel")->asString(), "S");
    EXPECT_EQ(cartoes.fieldByName("ID_Empresa")->asInteger(), 1);
    cartoes.fieldByName("Numero_Cartao_PT_Entrada_Saida")->setText("3");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Empresa || '/' || Disponivel FROM PT_Cartao_Entrada_Saida WHERE Numero_Cartao_PT_Entrada_Saida = 3"), "1/S");

    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+A")));
    // The number identifies the card together with the company, so it is locked when an existing
    // card is altered; availability can still change.
    EXPECT_FALSE(w->dbedtNumero_Cartao_PT_Entrada_Saida->isEnabled());
    cartoes.fieldByName("Disponivel")->setText("N");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Disponivel FROM PT_Cartao_Entrada_Saida WHERE ID_Empresa = 1 AND Numero_Cartao_PT_Entrada_Saida = 3"), "N");
}
