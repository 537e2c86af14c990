// The gate entry window on its own server: the truck by plate (an open entry, an unknown plate
// offered to the truck register), finalising in manual and electronic mode with each refusal,
// the status from a confirmed weighing, the outgoing total by operation, the exit and its exact
// command, the exit without weighing, the approval and the server's own checks of a save.

#include "client/gate/UfrmPT_Entrada_Saida.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 (NF-e) weighs by hand. Carrier 1 charges per tonne. Truck types 1 (one process),
// 2 (two) and 3 (none given); trucks 1-3 and 4 (type 1, no open entry). Cards 1 and 2 available,
// 3 not. Entries: 5 truck 1 unloading without invoices; 6 truck 2, payer 2, 10 of extra costs
// without remark, no freight; 7 awaiting approval; 8 being registered with 15 t of invoices;
// 9 accepted, inside; 10 truck 3 (no processes) accepted with P01 20; 11 inside with card 2;
// 12 loading with invoices of CFOP 101 (4 t), 122 (3 t) and 902 without lot (2 t).
const QString kPortariaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES (1, 55, 35, 3548708);
INSERT INTO PG_Parametro (ID_Empresa, Controle_de_Pesagem_Eletronica, Nota_Fiscal_Eletronica) VALUES (1, 'N', 'S');
INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte) VALUES (1, 'Por Peso'), (2, 'Por Viagem');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES (1, 1, 'Rápido Sul', 1);
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga) VALUES
  (1, 'Toco', 1, 8), (2, 'Carreta', 2, 27), (3, 'Sem processos', NULL, 10);
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, Nome_Motorista, Documento_Motorista) VALUES
  (1, 1, 'ABC1234', 'Toco branco', 1, 1, 'João', 'RG-1'), (2, 1, 'DEF5678', 'Carreta azul', 2, 1, 'Pedro', 'RG-2'),
  (3, 1, 'GHI9012', 'Sem tipo', 3, 1, 'Ana', 'RG-3'), (4, 1, 'JKL3456', 'Toco verde', 1, 1, 'Rui', 'RG-4');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO PT_Status_Entrada_Saida (ID_Status_PT_Entrada_Saida, Descr_Status_PT_Entrada_Saida) VALUES
  (1, 'Em Cadastramento'), (2, 'Ativo'), (3, 'Aguardando Aprovação'), (4, 'Liberado');
INSERT INTO PT_Cartao_Entrada_Saida (ID_Empresa, Numero_Cartao_PT_Entrada_Saida, Disponivel) VALUES (1, 1, 'S'), (1, 2, 'S'), (1, 3, 'N');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (7, 1, 'Usina');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Documento_Motorista, ID_Responsavel_Frete,
  Possui_Ordem_Coleta, ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida, Valor_Custos_Extras, Observacao_Custos_Extras,
  Custo_Total_Frete, Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Numero_Cartao_PT_Entrada_Saida) VALUES
  (5, 1, 1, 'João', 'RG-1', 1, 'N', 1, 'E', 0, NULL, 0, NULL, NULL, NULL),
  (6, 1, 2, 'Pedro', 'RG-2', 2, 'N', 1, 'E', 10, NULL, 0, NULL, NULL, NULL),
  (7, 1, 2, 'Pedro', 'RG-2', 1, 'N', 3, 'E', 0, NULL, 0, NULL, NULL, NULL),
  (8, 1, 2, 'Pedro', 'RG-2', 1, 'N', 1, 'E', 0, NULL, 0, NULL, NULL, NULL),
  (9, 1, 1, 'João', 'RG-1', 1, 'N', 4, 'E', 0, NULL, 0, NULL, NULL, NULL),
  (10, 1, 3, 'Ana', 'RG-3', 1, 'N', 4, 'E', 0, NULL, 0, 20, NULL, NULL),
  (11, 1, 2, 'Pedro', 'RG-2', 1, 'N', 2, 'E', 0, NULL, 0, NULL, NULL, 2),
  (12, 1, 2, 'Pedro', 'RG-2', NULL, 'N', 4, 'S', 0, NULL, 0, NULL, NULL, NULL);
INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro,
  Serie_NF, Numero_NF, Quantidade_NF, Unidade_NF) VALUES
  (6, 'E', 1, 1, 7, '1', 100, 12.5, 'TON'), (7, 'E', 1, 1, 7, '1', 101, 10, 'TON'),
  (8, 'E', 1, 1, 7, '1', 102, 10, 'TON'), (8, 'E', 2, 1, 7, '1', 103, 5, 'TON'), (10, 'E', 1, 1, 7, '1', 104, 15, 'TON'),
  (12, 'S', 1, 1, 7, '1', 501, 4, 'TON'), (12, 'S', 2, 1, 7, '1', 502, 3, 'TON'), (12, 'S', 3, 1, 7, '1', 503, 2, 'TON');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP) VALUES
  (1, 1, 'S', '101'), (1, 2, 'S', '122'), (1, 3, 'S', '902');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat) VALUES
  (1, 501, 1, 7, '2026-12-01 10:00:00'), (1, 502, 1, 7, '2026-12-01 10:00:00'), (1, 503, 1, 7, '2026-12-01 10:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Lote_Item_Fat) VALUES
  (1, 501, 1, 1, 1, 0), (1, 502, 1, 1, 2, 9), (1, 503, 1, 1, 3, 0);
)");

// Base of the gate entry tests. The tests share one fixture, so the row numbers used below are its
// entries 5 to 12. Windows are opened on a chosen entry with abrirEntrada, and results are read
// back from the server with status or servidor rather than from the window alone.
class Portaria : public RegistroTeste {
protected:
    // Company 1 and user 3. The 3 comes back later as ID_Resp_Data_Saida in the exit command and
    // in the rows it changes, so a different user here means changing those expectations too.
    Portaria() : RegistroTeste(kPortariaFixture, 1, 3) { session.server.grant({"PT_Entrada_Saida"}, {83, 84}); }

    // Opens the window and then replaces its default list with a query for one entry, so the
    // current row is known whatever the list's filter or order. This also reaches entries the
    // default list would leave out. The caller owns the window, and several may be open in one
    // test.
    std::unique_ptr<TfrmPT_Entrada_Saida> abrirEntrada(int entrada)
    {
        auto w = abrir<TfrmPT_Entrada_Saida>();
        w->Sentenca_SQL_Atual = QStringLiteral("Select * From PT_Entrada_Saida Where ID_PT_Entrada_Saida = %1").arg(entrada);
        Reabrir_Tabela(w->cdsPT_Entrada_Saida, w->Sentenca_SQL_Atual);
        // The handler is called by hand once the row is in place, so that totals, status text and
        // buttons are worked out for this entry and not for the row the window first opened on.
        w->cdsPT_Entrada_SaidaAfterScroll();
        return w;
    }

    // Switches the server from the fixture's manual weighing to electronic. The tests that use it
    // call it before opening a window, so the window starts with the parameter already changed.
    void eletronica() { session.server.exec(QStringLiteral("UPDATE PG_Parametro SET Controle_de_Pesagem_Eletronica = 'S';")); }

    // Reads the status stored on the server, as text. A change made in the window's dataset but
    // not saved would not show here.
    QString status(int entrada)
    {
        return servidor(QStringLiteral("SELECT ID_Status_PT_Entrada_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = %1").arg(entrada));
    }
};

} // namespace

// Entries 7 and 9 both get an exit time. Entry 9, in status 4, drops out of the default list,
// while 7, in status 3, stays because it still awaits approval. The others have no exit time and
// remain.
TEST_F(Portaria, DefaultList_OpenEntries_AndAwaitingApprovalForApprovers)
{
    session.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Data_Saida = '2026-12-01 10:00:00' WHERE ID_PT_Entrada_Saida IN (7, 9);"));
    auto w = abrir<TfrmPT_Entrada_Saida>();
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"5", "6", "7", "8", "10", "11", "12"}));
}

TEST_F(Portaria, Plate_OpenEntryRefused_UnknownOffersTheTruckRegister)
{
    auto w = abrir<TfrmPT_Entrada_Saida>();
    click(w.get(), "btnIncluir");
    // Truck 1 already has entries 5 and 9 without an exit time, so its plate must be refused for a
    // new entry.
    w->edtPlaca->setText("ABC1234");
    messages.expect(Information, "O caminhão informado encontra-se atualmente com a saída pendente.\r"
                                 "Efetue a saída do caminhão antes de realizar a nova entrada.");
    // Setting the text from code does not move the focus, so the exit handler that looks up the
    // plate is called directly. After the refusal the truck field must still be null, or the new
    // entry could be saved for a truck that is inside.
    w->edtPlacaExit();
    EXPECT_TRUE(w->cdsPT_Entrada_Saida.fieldByName("ID_Caminhao")->isNull());

    Modals modals;
    QVariant automatica, placa;
    // The handler runs while the truck register is open and copies the two properties the gate
    // window passed to it. They are kept in locals because the dialog is gone by the time they are
    // checked.
    modals.expect<QWidget>("TfrmPG_Caminhao", [&](QWidget &c) {
        automatica = c.property("Insercao_Automatica");
        placa = c.property("Placa_Inclusao_Automatica");
    });
    w->edtPlaca->setText("XYZ9876");
    // One call of the exit handler asks the same question twice. Yes opens the register, but the
    // handler above adds no truck, so XYZ9876 is still unknown on return and the question comes
    // again. No then ends the loop.
    messages.expect(Confirmation, "A placa digitada não foi encontrada. Deseja cadastrar o caminhão agora?", Answer::Yes)
        .expect(Confirmation, "A placa digitada não foi encontrada. Deseja cadastrar o caminhão agora?", Answer::No);
    w->edtPlacaExit();
    messages.verify();
    EXPECT_TRUE(automatica.toBool());
    EXPECT_EQ(placa.toString(), "XYZ9876");

    // Truck 4 has no entry, so its plate is accepted. The driver comes from the truck's own row,
    // the description joins plate and general description, and the carrier name is found through
    // the truck's ID_Transportadora 1.
    w->edtPlaca->setText("JKL3456");
    w->edtPlacaExit();
    EXPECT_EQ(w->cdsPT_Entrada_Saida.fieldByName("ID_Caminhao")->asInteger(), 4);
    EXPECT_EQ(w->cdsPT_Entrada_Saida.fieldByName("Nome_Motorista")->asString(), "Rui");
    EXPECT_EQ(w->edtDescricao_Geral->text(), "JKL3456 - Toco verde");
    EXPECT_EQ(w->edtTransportadora->text(), "Rápido Sul");
}

TEST_F(Portaria, Confirm_WithoutTruck_AsksForThePlate)
{
    auto w = abrir<TfrmPT_Entrada_Saida>();
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Para gravar uma Entrada / Saída é obrigatório escolher um caminhão.\rDigite a placa do caminhão.");
    click(w.get(), "btnconfirmar");
    // The refusal leaves the window in edit mode, so the user can type the plate without starting
    // the entry again.
    EXPECT_TRUE(w->Editando());
}

TEST_F(Portaria, Finalise_Manual_RefusalsThenStatus4)
{
    struct Caso {
        int entrada;
        const char *mensagem;
    };
    // The cases follow the order of the checks. Entry 5 has no invoice rows and stops at the first
    // one. Entry 6 has an invoice of 12.5 t, passes that check and stops at its extra costs of 10
    // without a remark.
    const Caso casos[] = {
        {5, "Devem ser informadas as NF´s de Entrada!"},
        {6, "Obrigatório informar a Observação dos Custos Extras"},
    };
    // A new window is opened for each case, and the stored status must still be 1, which shows
    // that the refusal came before anything was saved.
    for (const Caso &c : casos) {
        auto w = abrirEntrada(c.entrada);
        // The text is held as const char *, so it is converted as UTF-8 to keep the accents of the
        // expected message intact.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFinalizar");
        messages.verify();
        EXPECT_EQ(status(c.entrada), "1");
    }
    // With the remark filled in, entry 6 passes the second check and reaches the third: payer 2
    // with a freight cost of 0 that cannot be calculated. The row is changed before the window
    // opens, so the window reads the new remark.
    session.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Observacao_Custos_Extras = 'Chapa' WHERE ID_PT_Entrada_Saida = 6;"));
    auto w6 = abrirEntrada(6);
    messages.expect(Information, "Não é possível finalizar uma entrada de caminhão cujo Custo do Frete não possa ser calculado !!!");
    click(w6.get(), "btnFinalizar");
    messages.verify();

    // Entry 8 has invoices of 10 t and 5 t, payer 1 and no extra costs, so no check stops it. In
    // manual mode it goes straight from status 1 to 4, with no card asked for.
    auto w = abrirEntrada(8);
    EXPECT_TRUE(w->btnFinalizar->isVisibleTo(w.get()));
    click(w.get(), "btnFinalizar");
    EXPECT_EQ(status(8), "4");
    // The button must disappear without the row being reopened by the test. isVisibleTo asks about
    // the button relative to its window, so the answer does not depend on the window itself being
    // on screen.
    EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
}

// The same window is used for five clicks, and each click asks for the card again. A refused card
// must leave the entry as it was, so that the next attempt starts from status 1.
TEST_F(Portaria, Finalise_Electronic_CardChecksThenCardAndStatus2)
{
    eletronica();
    auto w = abrirEntrada(8);
    const QString pergunta = QStringLiteral("Forneça o número do Cartão:");
    messages.expectInput(pergunta, QString());
    click(w.get(), "btnFinalizar");
    messages.expectInput(pergunta, QStringLiteral("12a")).expect(Information, "Por favor digitar um número válido !!!");
    click(w.get(), "btnFinalizar");
    // Card 2 is marked available in the card table, yet entry 11 holds it and has not left. The
    // refusal therefore comes from the open entry and not from the Disponivel flag.
    messages.expectInput(pergunta, QStringLiteral("2")).expect(Information, "Cartão em uso! Verifique saídas pendentes para o mesmo!");
    click(w.get(), "btnFinalizar");
    // Card 3 has a row in the table, but with Disponivel 'N', and it gets the same message as a
    // card that does not exist.
    messages.expectInput(pergunta, QStringLiteral("3")).expect(Information, "Cartão não existente! Verifique!");
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(status(8), "1");
    messages.expectInput(pergunta, QStringLiteral("1"));
    click(w.get(), "btnFinalizar");
    messages.verify();
    // Card and status are read together as "1/2": card 1 was stored and the entry went to status
    // 2. Electronic mode stops there, where manual mode goes on to 4.
    EXPECT_EQ(servidor("SELECT Numero_Cartao_PT_Entrada_Saida || '/' || ID_Status_PT_Entrada_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 8"),
              "1/2");
}

TEST_F(Portaria, ConfirmedSecondWeighing_SetsTheStatus_ATypeWithoutProcessesComparesAsOne)
{
    auto w = abrirEntrada(10);
    click(w.get(), "btnAlterar");
    // Entry 10 already has the first incoming weight, 20, so editing opens the second.
    // Pesagem_Habilitada holds the field name, which is also the key of the matching edit in
    // Edits_Pesagem.
    EXPECT_EQ(w->Pesagem_Habilitada, "Processo_Entrada_Peso_02");
    EXPECT_TRUE(w->Edits_Pesagem.value("Processo_Entrada_Peso_02")->isEnabled());
    EXPECT_FALSE(w->Edits_Pesagem.value("Processo_Entrada_Peso_01")->isEnabled());
    // The weighed load becomes 20 - 5.001 = 14.999 t against 15 t invoiced. The decimal is built
    // from text so that the thousandth is exact, which matters because the whole difference is
    // 0.001.
    w->cdsPT_Entrada_Saida.fieldByName("Processo_Entrada_Peso_02")->setAsDecimal(vx::Decimal::fromString(u"5.001"));
    click(w.get(), "btnconfirmar");
    // A shortfall of 0.001 t is enough to take the entry from status 4 back to 3 when the weighing
    // is confirmed, even though its truck type gives no number of processes.
    EXPECT_EQ(status(10), "3");
    // The weight is right-aligned to 12 characters, so the six spaces before 14,999 belong to the
    // expected text.
    EXPECT_EQ(find<QLabel>(w.get(), "lbDiferenca_Entrada")->text(), QStringLiteral("Diferença: ") + QStringLiteral("      14,999"));
    // The sign is weighed minus invoiced: 14.999 - 15 = -0.001. A load heavier than its invoices
    // would show a positive number.
    EXPECT_EQ(w->pDiferenca_Peso_NFs_Pesagem_Fisica->text(), "Diferença Peso Notas Fiscais x Pesagem Física = -0,001 TON");
    EXPECT_FALSE(w->Edits_Pesagem.value("Processo_Entrada_Peso_02")->isEnabled());
}

TEST_F(Portaria, OutgoingTotal_CountsOnlyLoadedOperations)
{
    auto w = abrirEntrada(12);
    // Of the 9 t on the three invoices, the 4 t of CFOP 101 are counted. The 3 t of CFOP 122 and
    // the 2 t of CFOP 902 without a lot are left out.
    EXPECT_EQ(w->lbQtde_Total_Saida->text(), "       4,000");
    // No outgoing weight has been taken, so the null weights count as zero and the difference is 0
    // - 4 = -4.
    EXPECT_EQ(w->pDiferenca_Peso_NFs_Pesagem_Fisica->text(), "Diferença Peso Notas Fiscais x Pesagem Física = -4,000 TON");
}

TEST_F(Portaria, Exit_AwaitingApprovalRefused_ThenTheExactCommand)
{
    auto w7 = abrirEntrada(7);
    messages.expect(Information, "Não é permitido informar a Data de Saída para registros que estejam Aguardando Aprovação!");
    // The handler is called directly instead of clicking the button, so the refusal for status 3
    // is checked whether or not the button is enabled.
    w7->btnSaidaClick();
    messages.verify();

    auto w = abrirEntrada(9);
    EXPECT_TRUE(w->btnSaida->isEnabled());
    messages.expect(Confirmation, "Confirma a saída do veículo?", Answer::Yes);
    click(w.get(), "btnSaida");
    // The whole command is compared as text, so the order of its elements counts as well as their
    // values. The 3 is the user given to the fixture constructor.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<efetuar_saida_pt_entrada_saida><id_pt_entrada_saida>9</id_pt_entrada_saida><id_resp_data_saida>3</id_resp_data_saida>"
        "<empresa_emite_nfe>-1</empresa_emite_nfe></efetuar_saida_pt_entrada_saida>"));
    // The command text alone does not show that the server acted on it, so the stored row is read
    // as well.
    EXPECT_EQ(servidor("SELECT ID_Resp_Data_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 9"), "3");
}

TEST_F(Portaria, Approve_SendsTheCommand_OnlyStatus3)
{
    // Entry 9 is in status 4, past approval, and must be refused. Entry 7 in status 3 is the one
    // the command applies to, and it goes to 4 without a question.
    auto w9 = abrirEntrada(9);
    messages.expect(Information, "Somente Pesagens aguardando aprovação podem ser aprovadas!");
    click(w9.get(), "btnAprovacao");
    messages.verify();
    auto w = abrirEntrada(7);
    click(w.get(), "btnAprovacao");
    EXPECT_EQ(status(7), "4");
    // The test does not reopen the row, so the window itself has to bring the new status text in
    // after the command.
    EXPECT_EQ(w->edtStatus->text(), "Liberado");
}

TEST_F(Portaria, ExitWithoutWeighing_OnlyActiveAndUnweighed_AndTheServerAgrees)
{
    eletronica();
    // The second weight alone is filled while the first stays null. One weight in either place
    // must count as weighed, so a check of the first weight only would fail here.
    session.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Processo_Entrada_Peso_02 = 3 WHERE ID_PT_Entrada_Saida = 11;"));
    auto w = abrirEntrada(11);
    messages.expect(Information, "Somente caminhões com o status Ativo e onde nenhuma pesagem tenha sido efetuada podem ser liberados!");
    click(w.get(), "btnEfetuar_Saida_sem_Pesagem");
    messages.verify();

    session.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Processo_Entrada_Peso_02 = NULL WHERE ID_PT_Entrada_Saida = 11;"));
    // The weight was cleared directly on the server, and the earlier window still holds the row it
    // read before. A new window is needed to see entry 11 as active and unweighed.
    auto w11 = abrirEntrada(11);
    messages.expect(Confirmation, "Confirma a saída do veículo sem que sejam efetuados registros de pesagem para o mesmo?", Answer::Yes);
    click(w11.get(), "btnEfetuar_Saida_sem_Pesagem");
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Resp_Data_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 11"), "3");

    // A first exit time typed on an accepted entry, and a card of another open entry: the
    // server refuses them whatever the window checked.
    struct Caso {
        const char *campo;
        QVariant valor;
        const char *recusa;
    };
    // Entry 9 is in status 4, so an exit time fails the rule that asks for an active entry. Card 2
    // fails because another entry holds it.
    const Caso casos[] = {
        {"Data_Saida", QDateTime(QDate(2026, 12, 2), QTime(9, 0)),
         "Somente caminhões com o status Ativo e onde nenhuma pesagem tenha sido efetuada podem ser liberados!"},
        {"Numero_Cartao_PT_Entrada_Saida", 2, "Cartão em uso! Verifique saídas pendentes para o mesmo!"},
    };
    // Entry 11 held card 2 but has just left, so the card would no longer be in use. Giving it to
    // entry 8, which is still inside, sets up the conflict for the second case.
    session.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Numero_Cartao_PT_Entrada_Saida = 2 WHERE ID_PT_Entrada_Saida = 8;"));
    for (const Caso &c : casos) {
        auto w9 = abrirEntrada(9);
        click(w9.get(), "btnAlterar");
        vx::Field *f = w9->cdsPT_Entrada_Saida.fieldByName(c.campo);
        // The value's own type picks the setter, as one case writes a date and time and the other
        // a card number. A case with another type would fall into the integer branch.
        if (c.valor.typeId() == QMetaType::QDateTime)
            f->setAsDateTime(c.valor.toDateTime());
        else
            f->setAsInteger(c.valor.toInt());
        // Two messages come for one save: first the server's reason, then the window's general
        // notice that the change failed.
        messages.expect(Information, QString::fromUtf8(c.recusa)).expect(Information, "Impossível efetuar alterações");
        click(w9.get(), "btnconfirmar");
        messages.verify();
        // The failed save leaves the window editing, so the edit is cancelled before the window
        // goes out of scope.
        click(w9.get(), "btnCancelar");
    }
    // Both fields must still be null on the one row, which shows that neither refused save was
    // stored even in part.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 9 AND Data_Saida IS NULL"
                       " AND Numero_Cartao_PT_Entrada_Saida IS NULL"),
              "1");
}
