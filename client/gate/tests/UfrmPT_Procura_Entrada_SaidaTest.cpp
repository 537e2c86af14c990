// The gate window's search: no criterion refused, the select in the criteria's order with the
// plate and an inclusive end date, a series without number ignored, and a typed quote kept in
// its literal (the gate window then lists what the select finds).

#include "client/gate/UfrmPT_Entrada_Saida.h"
#include "client/gate/UfrmPT_Procura_Entrada_Saida.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Entries 40 and 41 of company 1 differ in the quote: "O'Brien" contains O'B, "OB" does not. Entry
// 42 has the quote but belongs to company 2. The doubled quotes are SQL escapes for one stored
// quote.
const QString kProcuraPortariaFixture = QStringLiteral(R"(
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral) VALUES (1, 1, 'ABC1234', 'Toco');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida,
  Observacoes_Gerais) VALUES (40, 1, 1, 2, 'E', 'Carga do O''Brien'), (41, 1, 1, 2, 'E', 'Carga do OB'), (42, 2, 1, 2, 'E', 'O''B');
)");

class ProcuraEntradaSaida : public RegistroTeste {
protected:
    ProcuraEntradaSaida() : RegistroTeste(kProcuraPortariaFixture) {}
};

} // namespace

TEST_F(ProcuraEntradaSaida, NoCriterion_Refused_PlateAndEndDate_InTheirOrder)
{
    auto w = abrir<TfrmPT_Procura_Entrada_Saida>();
    EXPECT_EQ(w->windowTitle(), "Procura de Entrada e Saída ");
    messages.expect(Information, "Deve ser informado algum critério de seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());

    // Typed in lower case, while the expected select holds 'ABC1234', so the plate is in capitals
    // by the time it reaches the statement.
    typeText(w->edtPlaca, "abc1234");
    w->edtData_Chegada_Final->setDate(QDate(2016, 1, 31));
    typeText(w->edtSerie_NF_Saida, "1");
    click(w.get(), "btnFiltrar");
    // The whole text is compared, so spacing, alias and the order of the conditions all count. The
    // end date of 31 January becomes 23:59:59, which keeps arrivals during that day.
    EXPECT_EQ(w->Sentenca_SQL,
              "Select A.* From PT_Entrada_Saida A Where A.ID_Empresa = 1"
              " and A.ID_Caminhao in (Select ID_Caminhao From PG_Caminhao Where ID_Empresa = 1 and Placa = 'ABC1234')"
              " and A.Data_Chegada <= '20160131 23:59:59' Order By A.ID_PT_Entrada_Saida");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ProcuraEntradaSaida, ObservationWithAQuote_ListedInTheGateWindow)
{
    session.server.grant({"PT_Entrada_Saida"});
    auto gate = abrir<TfrmPT_Entrada_Saida>();
    Modals modals;
    modals.expect<TfrmPT_Procura_Entrada_Saida>("TfrmPT_Procura_Entrada_Saida", [](TfrmPT_Procura_Entrada_Saida &p) {
        typeText(p.edtObservacao, "O'B");
        click(&p, "btnFiltrar");
    });
    click(gate.get(), "btnFiltrar");
    modals.verify();
    // Losing the quote would search for OB and find 41 instead; losing the company condition would
    // add 42.
    EXPECT_EQ(coluna(gate->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"40"}));
}
