// The receipt window's freight: an edit's changed freight cost against the computed cost
// (behaviour 137), its lowering under a finalised freight bill and its plate; a server's refusal
// of the freight command stops the confirm; the truck search while editing; the freight links
// of a freight bill refresh its CFOPs and totals.

#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/Decimal.h"
#include "platform/widgets/CalcEdit.h"

#include <QDialog>
#include <QLineEdit>

using namespace vx::test;

namespace {

// User 7 of company 1; supplier 3003; carriers 4 and 5; gate entry 20 (truck 6 of carrier 4,
// plate ABC1234) and 21 (truck 7 of carrier 5, HMG4521). Receipts, finalised: 40 on gate entry
// 20 with freight 50,00, paid by freight bill 50 (species 57) of 40,00; 41 without gate entry.
// Being entered: 42 with freight 500,00 on gate entry 20; freight bill 43 of species 57.
const QString kFreteJanFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Rita Lopes', 'rita');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 43);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usinas Siderúrgicas', 55, 43),
  (4, 1, 'Rápido Sul', 55, 43);
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (55, 'NF-e', 'NF-e modelo 55'), (57, 'CT-e', 'CT-e');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Ativo');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES
  (4, 1, 'RAPIDO SUL', 1), (5, 1, 'OUTRA', 2);
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, Placa) VALUES (6, 4, 'ABC1234'), (7, 5, 'HMG4521');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 6), (21, 7);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete, ID_PT_Entrada_Saida,
  ID_Transportadora, Custo_Frete_NF_Receb, Valor_Total_NF_Receb) VALUES
  (40, 1, 3003, 3003, '1', 9101, '2024-04-02', 2, 7, 55, 2, 20, 4, 50.00, 1000.00),
  (41, 1, 3003, 3003, '1', 9102, '2024-04-02', 2, 7, 55, 2, NULL, 4, NULL, 1000.00),
  (42, 1, 3003, 3003, '1', 9103, '2024-04-02', 1, 7, 55, 2, 20, 4, 500.00, 1000.00),
  (43, 1, 4, 4, '1', 77, '2024-04-02', 1, 7, 57, 2, NULL, 4, NULL, 60.00),
  (50, 1, 4, 4, '1', 55, '2024-04-02', 2, 7, 57, 2, NULL, 4, NULL, 40.00);
INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_NF_de_Recebimento) VALUES (50, 40);
)");

// The limit case in the table below repeats this text as a literal, because CasoFrete holds plain
// char pointers. Keep the two equal: the refusal test only checks that this text was not shown,
// and a stale copy would let that check pass for nothing.
const QString kFreteJanForaDoLimite = QStringLiteral("Valor do Custo do Frete está fora do limite permitido!");
const QString kFreteJanNaoRebaixa = QStringLiteral("Este Custo de Frete não pode ser rebaixado!!!");
const QString kFreteJanSemPlaca =
    QStringLiteral("Impossível informar Custo do Frete para um Recebimento que não possua Placa de Caminhão informado!");
const QString kFreteJanRemoverPlaca = QStringLiteral("Remover a placa do caminhão irá zerar o Valor do Custo de Frete, Confirma?");

// Base of all the tests here. A test sets any server reply it needs, opens a receipt with abrir,
// edits it with alterarCusto, then compares the stored row through custoGravado and the commands
// the server received.
class RecebimentoFreteJanela : public ::testing::Test {
protected:
    // The behaviours are granted to user 7 and appended after the fixture's rows, so that the user
    // exists by the time they are applied. A TEST_F takes the default list and so runs with
    // behaviour 137 on; a derived fixture passes its own list in its place.
    explicit RecebimentoFreteJanela(std::initializer_list<int> comportamentos = {66, 137})
        : session(kFreteJanFixture + Comportamentos_Usuario(comportamentos, 7), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
    }

    // The receipt's number is set as a property before the window is shown, so that it is already
    // there when the window opens. The caller owns the window, which as a local of the test is
    // destroyed before the session it was built on.
    std::unique_ptr<TfrmCO_Recebimento> abrir(int ID_Recebimento)
    {
        auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
        w->setProperty("ID_Numero_AR_a_Retornar", ID_Recebimento);
        showWindow(w.get());
        return w;
    }

    // Fixes the server's answer to the freight command as the whole reply XML, so a test can give
    // either a value or a refusal. Call it before the confirm that asks for the cost.
    void custoCalculado(const QString &resposta)
    {
        session.server.reply(QStringLiteral("SCO"), QStringLiteral("calcular_co_recebimento_custo_frete"), resposta);
    }

    // Edits the receipt's freight cost and confirms; the message expected, if any, is the refusal.
    void alterarCusto(TfrmCO_Recebimento &w, const QString &custo, const QString &mensagem)
    {
        click(&w, "btnAlterar");
        // A failed ASSERT leaves only this helper, not the test that called it: the caller's own
        // checks still run, against a record that was never edited.
        ASSERT_TRUE(w.Editando());
        replaceText(&w, "edtCusto_Frete_NF_Receb", custo);
        // The message has to be expected before the click, since it comes up while the confirm is
        // being handled.
        if (!mensagem.isEmpty())
            messages.expect(Information, mensagem);
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_EQ(w.Editando(), !mensagem.isEmpty()) << "a refusal leaves the record in edit";
    }

    // Reads the stored value rather than the field on screen, so a refused edit shows the old
    // cost. An empty value comes back as "null", which keeps a missing cost apart from 0.00; other
    // values are brought to two decimals, so 50 and 50.00 compare equal.
    QString custoGravado(int ID_Recebimento)
    {
        const QString v =
            session.server.value(QStringLiteral("SELECT Custo_Frete_NF_Receb FROM CO_Recebimento WHERE ID_Recebimento = %1").arg(ID_Recebimento));
        return v.isEmpty() ? QStringLiteral("null") : vx::Decimal::fromString(v).toString(2);
    }

    // Members are built in this order and destroyed in reverse, so the clock is fixed before the
    // session starts and outlasts it.
    FixedClock clock{QDateTime(QDate(2024, 5, 10), QTime(9, 30))};
    ClientSession session;
    Messages messages;
    Modals modals;
};

// One edit and its outcome. The cost is written as typed, with a decimal comma, while the stored
// value has the decimal point that custoGravado returns. In a refused case the stored value is the
// fixture's 50.00.
struct CasoFrete {
    const char *custo;
    const char *mensagem; // empty: saved
    const char *gravado;
};

class RecebimentoFreteLimite : public RecebimentoFreteJanela, public ::testing::WithParamInterface<CasoFrete> {};

// Behaviour 111 alone: the cost is changed freely, but never below what the freight bill allows.
class RecebimentoFreteRebaixa : public RecebimentoFreteJanela, public ::testing::WithParamInterface<CasoFrete> {
protected:
    // The list replaces the default one, so behaviour 137 is off and the limit around the computed
    // cost plays no part in these cases.
    RecebimentoFreteRebaixa() : RecebimentoFreteJanela({66, 111}) {}
};

} // namespace

// Behaviour 137, the server computing 100,00: the cost of finalised receipt 40 may be set
// within 2,00 of it.
TEST_P(RecebimentoFreteLimite, TheEditedCostLiesWithinTwoReaisOfTheComputedCost)
{
    // The value sits in an inner element with the same name as the outer one, and uses a decimal
    // comma.
    custoCalculado(QStringLiteral("<calcular_co_recebimento_custo_frete><calcular_co_recebimento_custo_frete>100,00"
                                  "</calcular_co_recebimento_custo_frete></calcular_co_recebimento_custo_frete>"));
    auto w = abrir(40);
    alterarCusto(*w, QString::fromLatin1(GetParam().custo), QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(custoGravado(40), QString::fromLatin1(GetParam().gravado));
    // Comparing the whole list also proves that the command was sent exactly once, in the refused
    // case too.
    EXPECT_EQ(session.server.commandTexts("calcular_co_recebimento_custo_frete"),
              QStringList({"<calcular_co_recebimento_custo_frete><id_recebimento>40</id_recebimento><id_empresa>1</id_empresa>"
                           "</calcular_co_recebimento_custo_frete>"}));
}

// Both ends of the range are included: 98,00 and 102,00 are exactly 2,00 away from 100,00 and are
// saved, while 102,01 is 2,01 away and leaves the old 50.00.
INSTANTIATE_TEST_SUITE_P(Recebimento, RecebimentoFreteLimite,
                         ::testing::Values(CasoFrete{"98,00", "", "98.00"}, CasoFrete{"102,00", "", "102.00"},
                                           CasoFrete{"102,01", "Valor do Custo do Frete está fora do limite permitido!", "50.00"}));

// A refusal of the freight command is the server's text, not a computed 0 out of the limit.
TEST_F(RecebimentoFreteJanela, ARefusalOfTheComputedCost_IsShownAndTheConfirmStops)
{
    custoCalculado(QStringLiteral("<calcular_co_recebimento_custo_frete><mensagem_rejeicao>Recebimento 40 não encontrado."
                                  "</mensagem_rejeicao></calcular_co_recebimento_custo_frete>"));
    auto w = abrir(40);
    // The value 60,00 is chosen to tell the two outcomes apart: if the refusal were read as a
    // computed cost of 0, the edit would be 60,00 away from it and the limit message would appear
    // instead.
    alterarCusto(*w, QStringLiteral("60,00"), QStringLiteral("Recebimento 40 não encontrado."));
    EXPECT_FALSE(messages.wasShown(kFreteJanForaDoLimite));
    EXPECT_EQ(custoGravado(40), "50.00");
}

// A cost needs a truck, whatever the computed cost.
TEST_F(RecebimentoFreteJanela, ACostWithoutAPlate_IsRefusedBeforeTheComputedCostIsAsked)
{
    // Receipt 41 has no gate entry, hence no truck and no plate.
    auto w = abrir(41);
    alterarCusto(*w, QStringLiteral("10,00"), kFreteJanSemPlaca);
    EXPECT_TRUE(session.server.commandTexts("calcular_co_recebimento_custo_frete").isEmpty());
    EXPECT_EQ(custoGravado(41), "null");
}

// Freight bill 50 of 40,00 pays receipt 40's 50,00: its difference is -10,00, so the cost may drop
// by 10,00.
TEST_P(RecebimentoFreteRebaixa, LoweringUnderAFinalisedFreightBill_AsFarAsItsDifference)
{
    auto w = abrir(40);
    alterarCusto(*w, QString::fromLatin1(GetParam().custo), QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(custoGravado(40), QString::fromLatin1(GetParam().gravado));
    // The difference is asked for the freight bill, 50, and not for the receipt being edited; the
    // link row of the fixture leads from 40 to it.
    EXPECT_EQ(session.server.commandTexts("calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido"),
              QStringList({"<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><id_recebimento>50</id_recebimento>"
                           "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>"}));
}

// From 50,00 the cost may fall by 10,00, so 40,00 is the lowest value accepted; 39,99 would lower
// it by 10,01.
INSTANTIATE_TEST_SUITE_P(Recebimento, RecebimentoFreteRebaixa,
                         ::testing::Values(CasoFrete{"40,00", "", "40.00"},
                                           CasoFrete{"39,99", "Este Custo de Frete não pode ser rebaixado!!!", "50.00"}));

// The truck search, on receipt 42 being edited with a freight cost of 500,00.
TEST_F(RecebimentoFreteJanela, ThePlate_ChosenSetsTheCarrier_NoneWithACostAsksAndClearsTheFreight)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_PT_Entrada_Saida"));
    // Builds the handler that plays the user in the search window. It checks what the receipt
    // passed in, then leaves the choice in the dialog's properties. An entry of 0 with an empty
    // plate means nothing was chosen; any other entry gets the plate HMG4521, which fits only gate
    // entry 21.
    const auto escolher = [](int entrada) {
        return [entrada](QDialog &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"Processo_de_Descarga", "Filtrar_PT_Entradas_Saidas_Para_o_Recebimento", "ID_Terceiro_Atual",
                                                 "Serie_Nota_Fiscal_Receb_Atual", "Nota_Fiscal_Receb_Atual"}),
                      QStringList({"Processo_de_Descarga=true", "Filtrar_PT_Entradas_Saidas_Para_o_Recebimento=true", "ID_Terceiro_Atual=3003",
                                   "Serie_Nota_Fiscal_Receb_Atual=1", "Nota_Fiscal_Receb_Atual=9103"}));
            j.setProperty("ID_PT_Entrada_Saida", entrada);
            j.setProperty("Placa", entrada ? QStringLiteral("HMG4521") : QString());
        };
    };
    auto w = abrir(42);
    EXPECT_EQ(w->edtPlaca_Caminhao->text(), "ABC1234");
    // The handler is called directly, so the check does not depend on whether the button can be
    // clicked outside edit. No dialog is expected at this point.
    w->btnProcura_PlacaClick();
    EXPECT_FALSE(messages.wasShown(kFreteJanRemoverPlaca)) << "out of edit the search does not open";
    EXPECT_EQ(w->cdsCO_Recebimento.fieldByName("ID_PT_Entrada_Saida")->asInteger(), 20);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    // A reference to the window's own data set, so the checks after each search read the current
    // record.
    vx::ClientDataSet &r = w->cdsCO_Recebimento;

    modals.expect<QDialog>("TfrmProcura_PT_Entrada_Saida", escolher(0));
    messages.expect(Confirmation, kFreteJanRemoverPlaca, Answer::No);
    click(w.get(), "btnProcura_Placa");
    modals.verify();
    messages.verify();
    EXPECT_EQ(r.fieldByName("ID_PT_Entrada_Saida")->asInteger(), 20) << "a No keeps everything";
    EXPECT_EQ(r.fieldByName("Custo_Frete_NF_Receb")->asDecimal().toString(2), "500.00");
    EXPECT_EQ(w->edtPlaca_Caminhao->text(), "ABC1234");

    modals.expect<QDialog>("TfrmProcura_PT_Entrada_Saida", escolher(0));
    messages.expect(Confirmation, kFreteJanRemoverPlaca, Answer::Yes);
    click(w.get(), "btnProcura_Placa");
    modals.verify();
    messages.verify();
    // The carrier goes along with the truck and the cost, and all three become null rather than 0.
    for (const char *campo : {"ID_PT_Entrada_Saida", "Custo_Frete_NF_Receb", "ID_Transportadora"})
        EXPECT_TRUE(r.fieldByName(campo)->isNull()) << campo;
    EXPECT_TRUE(w->edtPlaca_Caminhao->text().isEmpty());
    EXPECT_TRUE(w->edtCusto_Frete_NF_Receb->isEmpty());

    // The cost is already null here, so no confirmation is expected before the new truck is taken.
    modals.expect<QDialog>("TfrmProcura_PT_Entrada_Saida", escolher(21));
    click(w.get(), "btnProcura_Placa");
    modals.verify();
    EXPECT_EQ(r.fieldByName("ID_PT_Entrada_Saida")->asInteger(), 21);
    EXPECT_EQ(r.fieldByName("ID_Transportadora")->asInteger(), 5) << "the carrier of the gate entry's truck";
    EXPECT_EQ(w->edtPlaca_Caminhao->text(), "HMG4521");
    click(w.get(), "btnconfirmar");
    // COALESCE turns the null cost into -1, because joining a null with || would make the whole
    // result null and hide the other two values.
    EXPECT_EQ(session.server.value("SELECT ID_PT_Entrada_Saida || '/' || ID_Transportadora || '/' || COALESCE(Custo_Frete_NF_Receb, -1)"
                                   " FROM CO_Recebimento WHERE ID_Recebimento = 42"),
              "21/5/-1");
}

// The freight links of bill 43, being entered: its CFOPs and totals are asked for again afterwards
// (not while the links window is not available).
TEST_F(RecebimentoFreteJanela, TheFreightLinksOfABillBeingEntered_RefreshItsCFOPsAndTotals)
{
    auto w = abrir(43);
    ASSERT_TRUE(w->btnNF_Vinculadas_Frete->isEnabled());
    {
        // The block limits how long the links window counts as unavailable: the object goes at its
        // closing brace, before the substitute for the same window is set up.
        JanelaIndisponivel ausente(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(w.get(), "btnNF_Vinculadas_Frete");
        messages.verify();
        EXPECT_TRUE(session.server.commandTexts("atualizar_cfops_co_recebimento").isEmpty()) << "nothing to refresh";
    }
    JanelaSubstituta vinculos(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
    // The handler only checks the receipt number it was given and sets nothing, so the refresh
    // that follows does not depend on a result from the links window.
    modals.expect<QDialog>("TfrmCO_Recebimento_Vinculo_Frete_Grid",
                           [](QDialog &j) { EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Recebimento"}), QStringList({"ID_Recebimento=43"})); });
    click(w.get(), "btnNF_Vinculadas_Frete");
    modals.verify();
    EXPECT_EQ(session.server.commandTexts("atualizar_cfops_co_recebimento"),
              QStringList({"<atualizar_cfops_co_recebimento><id_recebimento>43</id_recebimento><id_empresa>1</id_empresa>"
                           "</atualizar_cfops_co_recebimento>"}));
    EXPECT_EQ(session.server.commandTexts("atualizar_totais_co_recebimento").size(), 1);
}
