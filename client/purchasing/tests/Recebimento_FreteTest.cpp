// A receipt's freight without the receipt window: the rules of a changed freight cost (plate,
// freight payer, lowering under a finalised freight bill, the limit of behaviour 137 around the
// server's computed cost), the truck search, the finalisation's freight checks, and a server's
// refusal of a freight command shown and stopping the action.

#include "client/purchasing/Recebimento_Frete.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

using namespace vx::test;

namespace {

// Receipt 40 (status 2) of supplier 3003 came on gate entry 20 with carrier 4; freight bill 50
// (species 57, status 2) pays it. Entry type 31 has the transport entry type 35.
const QString kFreteRecFixture = QStringLiteral(R"(
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES
  (4, 1, 'RAPIDO SUL', 1), (5, 1, 'OUTRA', 2);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_Entrada_Saida_Transporte) VALUES
  (1, 31, '101', 'E', 35), (1, 32, '102', 'E', NULL), (1, 35, '352', 'E', 35);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_PT_Entrada_Saida, ID_Transportadora,
                            Custo_Frete_NF_Receb, Valor_Total_NF_Receb) VALUES
  (40, 1, 3003, 2, 20, 4, 50.00, 1000.00), (50, 1, 4, 2, NULL, NULL, NULL, 40.00), (60, 1, 4, 1, NULL, NULL, NULL, 300.00);
INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_NF_de_Recebimento) VALUES (50, 40);
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 137, 'S');
)");

// The exact text the user sees. It serves both as the message expected on a refusal and as the one
// that must not appear when the server itself refuses the calculation.
const QString kFreteRecForaDoLimite = QStringLiteral("Valor do Custo do Frete está fora do limite permitido!");
const QString kFreteRecNaoRebaixa = QStringLiteral("Este Custo de Frete não pode ser rebaixado!!!");

// Builds the server's answer to the cost calculation. The value sits in an element nested in
// another of the same name, and it is passed as text with a decimal comma ("100,00"), unlike the
// costs given to recebimento(), which use a point.
QString freteRecCustoCalculado(const char *valor)
{
    return QStringLiteral("<calcular_co_recebimento_custo_frete><calcular_co_recebimento_custo_frete>%1</calcular_co_recebimento_custo_frete>"
                          "</calcular_co_recebimento_custo_frete>")
        .arg(QLatin1String(valor));
}

// Gives each test a server holding receipt 40 with its finalised freight bill 50. The session and
// the message recorder come from the base class.
class RecebimentoFrete : public RegistroTeste {
protected:
    // The access row for behaviour 137 is part of the fixture SQL, so the limit applies from the
    // start. The test without the limit has to delete that row.
    RecebimentoFrete() : RegistroTeste(kFreteRecFixture) { session.server.grant({QStringLiteral("CO")}, {137}); }

    // A receipt that satisfies the plate, payer and entry type rules, so a test that changes one
    // field knows which rule refused it. The costs come as text to stay exact: a limit tested with
    // 102.00 and 102.01 leaves no room for binary rounding.
    static TRecebimento_Frete recebimento(const char *anterior, const char *custo)
    {
        TRecebimento_Frete r;
        r.ID_Recebimento = 40;
        r.ID_Terceiro = 3003;
        r.ID_PT_Entrada_Saida = 20;
        r.ID_Transportadora = 4;
        // The payer value 2 lets a cost through, while 1 stands for the issuer and is refused.
        r.ID_Responsavel_Frete = 2;
        r.Custo_Frete_Anterior = vx::Decimal::fromString(QString::fromLatin1(anterior));
        r.Custo_Frete_NF_Receb = vx::Decimal::fromString(QString::fromLatin1(custo));
        // Entry type 31 points to transport entry type 35 in the fixture, which the finalisation
        // check accepts. Types 32 (no transport type) and 35 (pointing to itself) are the refused
        // ones.
        r.ID_Entrada_Saida_Primeira_Linha = 31;
        return r;
    }
};

} // namespace

// The limit is inclusive on both sides of the computed 100,00: 98.00 and 102.00 differ by exactly
// 2,00 and pass, while 97.99 and 102.01 differ by 2,01 and are refused with the limit message.
TEST_F(RecebimentoFrete, Limite137_WithinTwoReaisOfTheComputedCost)
{
    // Set once before the loop, this reply has to serve the calls of the five cases.
    session.server.reply(QStringLiteral("SCO"), QStringLiteral("calcular_co_recebimento_custo_frete"), freteRecCustoCalculado("100,00"));
    struct Caso {
        const char *custo;
        bool aceito;
    } casos[] = {{"98.00", true}, {"102.00", true}, {"100.00", true}, {"102.01", false}, {"97.99", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.custo);
        // The expectation must stand before the call, because the message is shown while the check
        // runs.
        if (!c.aceito)
            messages.expect(Information, kFreteRecForaDoLimite);
        EXPECT_EQ(Verificar_Limite_Custo_Frete(recebimento("100.00", c.custo)), c.aceito);
        messages.verify();
    }
}

// Three outcomes of the same command are kept apart here: a refusal, an empty reply read as a
// computed 0, and a cost outside the limit around that 0.
TEST_F(RecebimentoFrete, Limite137_ARefusalIsShownAndStops_AnEmptyReplyIsZero)
{
    session.server.reply(QStringLiteral("SCO"), QStringLiteral("calcular_co_recebimento_custo_frete"),
                         QStringLiteral("<calcular_co_recebimento_custo_frete><mensagem_rejeicao>Recebimento 40 não encontrado."
                                        "</mensagem_rejeicao></calcular_co_recebimento_custo_frete>"));
    messages.expect(Information, QStringLiteral("Recebimento 40 não encontrado."));
    // The cost 1.00 is chosen so that a refusal misread as a computed 0 would be noticed: 1,00
    // lies within 2,00 of zero, and the check would then return true.
    EXPECT_FALSE(Verificar_Limite_Custo_Frete(recebimento("0", "1.00")));
    messages.verify();
    EXPECT_FALSE(messages.wasShown(kFreteRecForaDoLimite)) << "a refusal is not a computed 0";
    // The empty reply takes the place of the refusal for the same command. With a computed cost of
    // 0, 2.00 is still accepted and 2.01 is not.
    session.server.reply(QStringLiteral("SCO"), QStringLiteral("calcular_co_recebimento_custo_frete"), QString());
    EXPECT_TRUE(Verificar_Limite_Custo_Frete(recebimento("0", "2.00")));
    messages.expect(Information, kFreteRecForaDoLimite);
    EXPECT_FALSE(Verificar_Limite_Custo_Frete(recebimento("0", "2.01")));
}

// A cost of 999.00 would break the limit around any small computed cost. The empty command list
// shows that the check returns before it asks the server, not that it asks and ignores the answer.
TEST_F(RecebimentoFrete, Limite137_WithoutTheBehaviourNothingIsAsked)
{
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 137;"));
    EXPECT_TRUE(Verificar_Limite_Custo_Frete(recebimento("0", "999.00")));
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("calcular_co_recebimento_custo_frete")).isEmpty());
}

// No reply is set in this test, so the calculation really runs on the fixture's rows.
TEST_F(RecebimentoFrete, Limite137_OnTheServersComputedCost)
{
    // No freight table row: the server computes 0, and a cost of 2,00 is the most allowed.
    EXPECT_TRUE(Verificar_Limite_Custo_Frete(recebimento("0", "2.00")));
    messages.expect(Information, kFreteRecForaDoLimite);
    EXPECT_FALSE(Verificar_Limite_Custo_Frete(recebimento("0", "2.01")));
}

// Lowering from 50.00 to 40.00 uses up the allowed 10,00 exactly and passes; 39.99 lowers by 10,01
// and is refused. Raising to 60.00 is not limited by the bill. The last two cases raise the cost
// from 0, so the lowering rule cannot be what refuses them.
TEST_F(RecebimentoFrete, Alterado_PlatePayerAndLoweringUnderAFinalisedFreightBill)
{
    // Bill 50 of 40,00 pays receipt 40's 50,00: its difference is -10,00, so the cost may drop by 10,00.
    struct Caso {
        const char *nome;
        TRecebimento_Frete recebimento;
        // An empty message means the change is accepted. The loop derives from this field both the
        // message to expect and the result to compare.
        QString mensagem;
    } casos[] = {
        {"lowered by 10,00", recebimento("50.00", "40.00"), {}},
        {"lowered by 10,01", recebimento("50.00", "39.99"), kFreteRecNaoRebaixa},
        {"raised", recebimento("50.00", "60.00"), {}},
        {"a cost without a plate",
         [] {
             TRecebimento_Frete r = recebimento("0", "10.00");
             // Gate entry 0 means that no truck is linked. The payer stays 2, so the missing plate
             // is the one reason left for the refusal.
             r.ID_PT_Entrada_Saida = 0;
             return r;
         }(),
         QStringLiteral("Impossível informar Custo do Frete para um Recebimento que não possua Placa de Caminhão informado!")},
        {"a cost the issuer pays",
         [] {
             TRecebimento_Frete r = recebimento("0", "10.00");
             // The gate entry is still 20 here, so the plate rule is met and the payer alone
             // causes the refusal.
             r.ID_Responsavel_Frete = 1;
             return r;
         }(),
         QStringLiteral("Não é possível lançar o Custo do Frete para uma NF cuja responsabilidade do frete pertence ao Emitente!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.mensagem.isEmpty())
            messages.expect(Information, c.mensagem);
        EXPECT_EQ(Verificar_Custo_Frete_Alterado(c.recebimento), c.mensagem.isEmpty());
        messages.verify();
    }
    // A bill not finalised does not limit the lowering.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 1 WHERE ID_Recebimento = 50;"));
    // The link between bill 50 and receipt 40 is still there; its status 1 is what makes the
    // answer false. Lowering the cost from 50.00 to 0, far beyond the 10,00 allowed before,
    // therefore passes.
    EXPECT_FALSE(Verificar_Vinculo_Frete_Finalizado(40));
    EXPECT_TRUE(Verificar_Custo_Frete_Alterado(recebimento("50.00", "0")));
}

// The difference comes back as an optional, so "no bill" and "the server refused" stay distinct.
// For receipt 40 it is 40,00 - 50,00 = -10,00, returned negated as 10; receipt 60 has no bill
// paying it and returns a present zero.
TEST_F(RecebimentoFrete, DiferencaVinculado_TheBillsDifferenceNegated_ARefusalStops)
{
    EXPECT_TRUE(Verificar_Vinculo_Frete_Finalizado(40));
    EXPECT_EQ(Retornar_Diferenca_Custo_Frete_Vinculado(40), std::optional<vx::Decimal>(vx::Decimal(10)));
    EXPECT_EQ(Retornar_Diferenca_Custo_Frete_Vinculado(60), std::optional<vx::Decimal>(vx::Decimal())) << "no bill";
    // The root element is a plain x, so the refusal has to be recognised by its mensagem_rejeicao
    // element and not by the name of the root.
    session.server.reply(QStringLiteral("SCO"), QStringLiteral("calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido"),
                         QStringLiteral("<x><mensagem_rejeicao>Recebimento 50 não encontrado.</mensagem_rejeicao></x>"));
    messages.expect(Information, QStringLiteral("Recebimento 50 não encontrado."));
    // Lowering by 5,00 is within the 10,00 that bill 50 allows, so without the refused calculation
    // this call would return true.
    EXPECT_FALSE(Verificar_Custo_Frete_Alterado(recebimento("50.00", "45.00"))) << "the lowering stops at the refusal";
    messages.verify();
    EXPECT_FALSE(messages.wasShown(kFreteRecNaoRebaixa));
}

// Runs the truck search four times: a truck chosen, none chosen with the cost removal confirmed,
// the same declined, and none chosen when there is no cost to lose.
TEST_F(RecebimentoFrete, Placa_ChosenNoneWithoutCostAndNoneWithCost)
{
    // Gate entry 21 belongs to truck 7 of carrier 5, while the receipt has carrier 4. The search
    // hands back just the entry and the plate, so a result of 5 proves that the carrier was looked
    // up from them.
    session.server.exec(QStringLiteral("INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, Placa) VALUES (7, 5, 'HMG4521');"
                                       "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (21, 7);"));
    // Makes the handler that plays the user in the search window. It first checks the properties
    // the caller must set before showing the window, then writes the choice back; entry 0 with an
    // empty plate means that no truck was chosen.
    const auto procura = [](int entrada) {
        return [entrada](QWidget &w) {
            EXPECT_TRUE(w.property("Processo_de_Descarga").toBool());
            EXPECT_TRUE(w.property("Filtrar_PT_Entradas_Saidas_Para_o_Recebimento").toBool());
            EXPECT_EQ(w.property("ID_Terceiro_Atual").toInt(), 3003);
            EXPECT_EQ(w.property("Nota_Fiscal_Receb_Atual").toInt(), 9101);
            EXPECT_EQ(w.property("Serie_Nota_Fiscal_Receb_Atual").toString(), QStringLiteral("1"));
            w.setProperty("ID_PT_Entrada_Saida", entrada);
            w.setProperty("Placa", entrada ? QStringLiteral("HMG4521") : QString());
        };
    };
    TRecebimento_Frete r = recebimento("500.00", "500.00");
    r.Serie_Nota_Fiscal_Receb = QStringLiteral("1");
    r.Nota_Fiscal_Receb = 9101;
    JanelaSubstituta picker(QStringLiteral("TfrmProcura_PT_Entrada_Saida"));
    Modals modals;
    modals.expect("TfrmProcura_PT_Entrada_Saida", procura(21));
    TPlaca_Recebimento p = Procurar_Placa_Recebimento(&session.main(), r);
    EXPECT_EQ(p.Resultado, TPlaca_Recebimento::Acao::Escolhida);
    EXPECT_EQ(p.ID_PT_Entrada_Saida, 21);
    EXPECT_EQ(p.Placa, QStringLiteral("HMG4521"));
    EXPECT_EQ(p.ID_Transportadora, 5);

    // With a cost of 500,00 on the receipt, leaving the truck out raises the question. Yes reports
    // the removal together with the cost, and No asks the caller to keep what the receipt has.
    modals.expect("TfrmProcura_PT_Entrada_Saida", procura(0));
    messages.expect(Confirmation, QStringLiteral("Remover a placa do caminhão irá zerar o Valor do Custo de Frete, Confirma?"), Answer::Yes);
    EXPECT_EQ(Procurar_Placa_Recebimento(&session.main(), r).Resultado, TPlaca_Recebimento::Acao::Removida_com_Custo);
    modals.expect("TfrmProcura_PT_Entrada_Saida", procura(0));
    messages.expect(Confirmation, QStringLiteral("Remover a placa do caminhão irá zerar o Valor do Custo de Frete, Confirma?"), Answer::No);
    EXPECT_EQ(Procurar_Placa_Recebimento(&session.main(), r).Resultado, TPlaca_Recebimento::Acao::Manter);
    // With the cost at zero there is nothing to lose, so the plain removal comes back and no
    // confirmation is expected.
    r.Custo_Frete_NF_Receb = vx::Decimal();
    modals.expect("TfrmProcura_PT_Entrada_Saida", procura(0));
    EXPECT_EQ(Procurar_Placa_Recebimento(&session.main(), r).Resultado, TPlaca_Recebimento::Acao::Removida) << "no cost: no question";
}

// Walks receipt 60 through the check in order: no linked invoice, a link whose cost does not
// match, a matching value, and finally a CFOP that the check does not concern.
TEST_F(RecebimentoFrete, Finalizacao_ATransportDocumentNeedsItsLinksAndTheirValue)
{
    TRecebimento_Frete r = recebimento("0", "0");
    r.ID_Recebimento = 60;
    r.ID_Especie = 57;
    r.CFOPS_NF_Receb = QStringLiteral("1.352");
    messages.expect(Information, QStringLiteral("É Obrigatório informar as NF´s de Frete para finalizar o Recebimento"));
    EXPECT_FALSE(Verificar_Frete_Conhecimento_Transporte(r));
    messages.verify();
    // Bill 60 of 300,00 pays receipt 40 (50,00).
    session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_NF_de_Recebimento) VALUES (60, 40);"));
    messages.expect(Information, QStringLiteral("O Valor do Conhecimento de Transporte não condiz com o Valor Total de Custo do Frete lançado nas "
                                                "NFs vinculadas de Faturamento e/ou Recebimento!"));
    // Bill 60 is worth 300,00 but the freight cost of its linked receipt 40 is 50,00, hence the
    // second message. Setting the bill's total to 50.00 makes the two equal.
    EXPECT_FALSE(Verificar_Frete_Conhecimento_Transporte(r));
    messages.verify();
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET Valor_Total_NF_Receb = 50.00 WHERE ID_Recebimento = 60;"));
    EXPECT_TRUE(Verificar_Frete_Conhecimento_Transporte(r));
    // The species stays 57 and the link is deleted below, which was refused at the start of the
    // test. The CFOP alone makes the receipt pass now.
    r.CFOPS_NF_Receb = QStringLiteral("1.101");
    session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 60;"));
    EXPECT_TRUE(Verificar_Frete_Conhecimento_Transporte(r)) << "another CFOP is no transport document";
}

// The refusal needs three things together: a carrier charging by the table (carrier 4), no freight
// cost, and an entry type without a usable transport type. The later cases take away one of them
// at a time.
TEST_F(RecebimentoFrete, Finalizacao_TheFreightOfATableCarrierMustBeComputable)
{
    const QString kNaoCalculavel =
        QStringLiteral("Recebimento não pode ser finalizado, não foi possível Calcular o Valor do Frete para a transportadora selecionada!!!");
    TRecebimento_Frete r = recebimento("0", "0");
    r.ID_Entrada_Saida_Primeira_Linha = 35;
    messages.expect(Information, kNaoCalculavel);
    EXPECT_FALSE(Verificar_Calculo_Frete_Finalizacao(r)) << "its own transport entry type";
    messages.verify();
    r.ID_Entrada_Saida_Primeira_Linha = 32;
    messages.expect(Information, kNaoCalculavel);
    EXPECT_FALSE(Verificar_Calculo_Frete_Finalizacao(r)) << "no transport entry type";
    messages.verify();
    r.ID_Entrada_Saida_Primeira_Linha = 31;
    EXPECT_TRUE(Verificar_Calculo_Frete_Finalizacao(r));
    // Type 32 was refused with carrier 4, so going back to it shows that a missing carrier,
    // carrier 5 or a cost is enough by itself to let the receipt through.
    r.ID_Entrada_Saida_Primeira_Linha = 32;
    r.ID_Transportadora = 0;
    EXPECT_TRUE(Verificar_Calculo_Frete_Finalizacao(r)) << "a receipt without a carrier never fails";
    r.ID_Transportadora = 5;
    EXPECT_TRUE(Verificar_Calculo_Frete_Finalizacao(r)) << "a carrier that does not charge by the table";
    r.ID_Transportadora = 4;
    r.Custo_Frete_NF_Receb = vx::Decimal(1);
    EXPECT_TRUE(Verificar_Calculo_Frete_Finalizacao(r)) << "a receipt with a cost";
}

// The same call is made twice, first with the links window unavailable and then with a substitute
// that receives the receipt's number.
TEST_F(RecebimentoFrete, VinculadasFrete_OpensTheLinksOnTheReceipt_NotAvailableUntilTheyLand)
{
    {
        // The inner block ends the unavailability before a substitute is set up under the same
        // class name.
        JanelaIndisponivel ausente(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        Abrir_NF_Vinculadas_Frete(&session.main(), 50);
        messages.verify();
    }
    JanelaSubstituta vinculos(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
    Modals modals;
    // Starts at 0 so that the final 50 can come only from the handler having run.
    int recebimento = 0;
    modals.expect("TfrmCO_Recebimento_Vinculo_Frete_Grid", [&](QWidget &w) { recebimento = w.property("ID_Recebimento").toInt(); });
    Abrir_NF_Vinculadas_Frete(&session.main(), 50);
    EXPECT_EQ(recebimento, 50);
}
