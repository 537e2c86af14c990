// The divergence query: the date checks, the threshold on the invoiced total, entries still
// inside and loadings without counted invoices never listed, clearing and undoing with the exact
// command, and the pop-up caption that follows the row.

#include "client/gate/UfrmPT_Entrada_Saida_Divergencias.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"

#include <QAction>
#include <QCheckBox>

using namespace vx::test;

namespace {

// Left in January 2016: 30 weighed 20,150 against 20,000 invoiced, 31 weighed 20,250, 32 a
// loading whose invoice (CFOP 122) does not count, 34 cleared (13 against 10). 33 is inside.
const QString kDivergenciaFixture = QStringLiteral(R"(
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral) VALUES (1, 1, 'ABC1234', 'Toco');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Processo_de_Entrada_ou_Saida, Data_Chegada, Data_Saida,
  Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Processo_Saida_Peso_01, Processo_Saida_Peso_02, Divergencia_Eliminada) VALUES
  (30, 1, 1, 'E', '2016-01-10 08:00:00', '2016-01-10 12:00:00', 28.150, 8, NULL, NULL, 'N'),
  (31, 1, 1, 'E', '2016-01-11 08:00:00', '2016-01-11 12:00:00', 28.250, 8, NULL, NULL, 'N'),
  (32, 1, 1, 'S', '2016-01-12 08:00:00', '2016-01-12 12:00:00', NULL, NULL, 8, 20, 'N'),
  (33, 1, 1, 'E', '2016-01-13 08:00:00', NULL, 40, 8, NULL, NULL, 'N'),
  (34, 1, 1, 'E', '2016-01-14 08:00:00', '2016-01-14 12:00:00', 18, 5, NULL, NULL, 'S');
INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Numero_NF, Quantidade_NF) VALUES
  (30, 'E', 1, 1, 7, 100, 20), (31, 'E', 1, 1, 7, 101, 20), (32, 'S', 1, 1, 7, 502, 3), (33, 'E', 1, 1, 7, 102, 20), (34, 'E', 1, 1, 7, 103, 10);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP) VALUES (1, 2, 'S', '122');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat) VALUES (1, 502, 1, 7, '2016-01-12 09:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Lote_Item_Fat) VALUES (1, 502, 1, 1, 2, 9);
)");

// Base of the divergence query tests. User 3 is the one who appears as responsible in the clearing
// command.
class DivergenciaPortaria : public RegistroTeste {
protected:
    DivergenciaPortaria() : RegistroTeste(kDivergenciaFixture, 1, 3) { session.server.grant({"PT_Entrada_Saida_Divergencias"}); }

    // Gives the entry numbers now in the window's list, as text and in list order. It does not run
    // the filter, so a test must click btnFiltrar first unless it means to check a reload.
    QStringList listadas(TfrmPT_Entrada_Saida_Divergencias &w) { return coluna(w.cdsPT_Entrada_Saida_Divergencias, "ID_PT_Entrada_Saida"); }
};

} // namespace

TEST_F(DivergenciaPortaria, DateChecks_ThenOnlyEntriesBeyondTheThreshold)
{
    auto w = abrir<TfrmPT_Entrada_Saida_Divergencias>();
    // One message for each of the three clicks: both dates empty, then the final date empty, then
    // the final date a day before the initial one. An empty final date gets the same text as one
    // that is too early.
    messages.expect(Information, "Favor Preencher a Data da Chegada Inicial")
        .expect(Information, "A Data da Chegada Final deve ser Maior do que a Inicial")
        .expect(Information, "A Data da Chegada Final deve ser Maior do que a Inicial");
    click(w.get(), "btnFiltrar");
    w->edtData_Chegada_Inicial->setDate(QDate(2016, 1, 1));
    click(w.get(), "btnFiltrar");
    w->edtData_Chegada_Final->setDate(QDate(2015, 12, 31));
    click(w.get(), "btnFiltrar");
    messages.verify();

    w->edtData_Chegada_Final->setDate(QDate(2016, 1, 31));
    // The threshold starts at 1,00 without the user typing it, and the next filter relies on that.
    EXPECT_EQ(w->edtPercentual_Divergencia_Minimo->text(), "1,00");
    click(w.get(), "btnFiltrar");
    // Entry 31 weighed 28.250 - 8 = 20.250 against 20, a divergence of 1.25%, and is listed. Entry
    // 30 weighed 20.150, or 0.75%, and stays below 1. Entry 33 would be far beyond it with 32
    // against 20, but has not left.
    EXPECT_EQ(listadas(*w), QStringList({"31"}));
    // The table stores 'N' and the list shows "Não", so code that reads this column must compare
    // the translated text.
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida_Divergencias, "Divergencia_Eliminada"), QStringList({"Não"}));
    // At 0.5 the 0.75% of entry 30 is enough too. Entry 34, at 13 against 10, is 30% off but stays
    // hidden because it was cleared.
    w->edtPercentual_Divergencia_Minimo->setValue(vx::Decimal::fromString(u"0.5"));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(listadas(*w), QStringList({"30", "31"}));
    // 101 lies just above the upper limit of 100, so the filter is refused with a message.
    w->edtPercentual_Divergencia_Minimo->setValue(vx::Decimal(101));
    messages.expect(Information, "O Percentual de Divergência Mínimo deve estar entre 0,01 e 100!");
    click(w.get(), "btnFiltrar");
    messages.verify();
}

TEST_F(DivergenciaPortaria, ClearingAndUndoing_ExactCommand_PopupFollowsTheRow)
{
    auto w = abrir<TfrmPT_Entrada_Saida_Divergencias>();
    w->edtData_Chegada_Inicial->setDate(QDate(2016, 1, 1));
    w->edtData_Chegada_Final->setDate(QDate(2016, 1, 31));
    click(w.get(), "btnFiltrar");
    // The popup handler sets the caption from the current row. It is called by hand because the
    // test triggers the action without opening the menu.
    w->PopupMenu1Popup();
    EXPECT_EQ(w->Eliminar_Estornar_Divergencia->text(), "Eliminar Divergência Portaria");
    w->Eliminar_Estornar_Divergencia->trigger();
    // Entry 31 is the single listed row and therefore the current one. The flag S clears the
    // divergence, and the same action later undoes it when the row is already cleared.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<eliminar_divergencia_pt_entrada_saida><id_pt_entrada_saida>31</id_pt_entrada_saida><id_resp_eliminacao_divergencia>3"
        "</id_resp_eliminacao_divergencia><divergencia_eliminada>S</divergencia_eliminada></eliminar_divergencia_pt_entrada_saida>"));
    // The list is empty without another click on the filter, so the action reloads it. Entry 31
    // leaves because cleared entries are not being listed.
    EXPECT_TRUE(listadas(*w).isEmpty());

    w->chbListar_Divergencias_Eliminadas->setChecked(true);
    click(w.get(), "btnFiltrar");
    // The check box lets cleared entries in but does not lift the threshold: 30, at 0.75%, is
    // still missing under the default of 1.
    EXPECT_EQ(listadas(*w), QStringList({"31", "34"}));
    EXPECT_EQ(w->cdsPT_Entrada_Saida_Divergencias.fieldByName("Divergencia_Eliminada")->asString(), "Sim");
    w->PopupMenu1Popup();
    EXPECT_EQ(w->Eliminar_Estornar_Divergencia->text(), "Estornar Eliminação Divergência Portaria");
    w->Eliminar_Estornar_Divergencia->trigger();
    // Undoing also removes the responsible user. IFNULL turns that null into '-', since joining a
    // null with || would make the whole text null.
    EXPECT_EQ(servidor("SELECT Divergencia_Eliminada || '/' || IFNULL(ID_Resp_Eliminacao_Divergencia, '-') FROM PT_Entrada_Saida"
                       " WHERE ID_PT_Entrada_Saida = 31"),
              "N/-");
    // Entry 31 is back to "Não" and still listed beside the cleared 34, so the check box adds
    // cleared entries to the others instead of showing them alone.
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida_Divergencias, "Divergencia_Eliminada"), QStringList({"Não", "Sim"}));
}
