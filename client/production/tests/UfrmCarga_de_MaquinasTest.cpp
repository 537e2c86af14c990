// Machine load planning: the list per resource and for all, its derived status and first
// delivery, the pending quantity and days, the priority change, the prints' refusals and
// groups, and the spreadsheet read back with the independent reader.

#include "client/production/UfrmCarga_de_Maquinas.h"
#include "client/production/UfrmCarga_de_Maquinas_Arvores.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/XlsxReader.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

using namespace vx::test;

namespace {

// Company 1 leaves resource 3 (external cutting) out. Resource 1 (4 t a day): process 600/01
// waiting with start and finish ("Em Fechamento") whose only sales delivery is reached
// through its type-2 destination into 600/02, pending 600/02; 601/01 has no balance row.
// Resource 2 (no average) has 603/01; 602/01 runs on the external resource; 700/01 belongs to
// company 2.
const QString kCargaPlanFixture = QStringLiteral(R"(
INSERT INTO PR_Parametro (ID_Empresa, ID_Recurso_Corte_Externo) VALUES (1, 3);
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel, Qtde_Media_Producao_Diaria) VALUES
  (1, 1, 'GUILHOTINA', 'S', 4), (2, 1, 'SLITTER', 'S', 0), (3, 1, 'EXTERNO', 'S', 10), (4, 1, 'PARADA', 'N', 1);
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução'), (3, 'Em Produção');
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES (5, 1, 'RUA 5');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 601, 'BOBINA 601'), (1, 'A', 602, 'BOBINA 602'),
  (1, 'A', 603, 'BOBINA 603'), (1, 'A', 604, 'BOBINA 604'), (1, 'A', 605, 'BOBINA 605'), (2, 'A', 700, 'BOBINA 700');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao) VALUES
  (1, 'A', 601, 1, 50, 5), (1, 'A', 602, 1, 50, NULL), (1, 'A', 604, 1, 50, NULL), (1, 'A', 605, 1, 50, NULL), (2, 'A', 700, 1, 50, NULL);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, ID_Status_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, Prioridade_Producao_Processo,
  Data_Inicio_Processo, Data_Finalizacao_Processo) VALUES
  (600, 1, 1, 1, 2, 'A', 601, 1, 50, 5, 1, '2026-03-01 08:00:00', '2026-03-01 12:00:00'),
  (600, 2, 1, 1, 1, 'A', 602, 1, 50, 7, 3, NULL, NULL),
  (601, 1, 1, 1, 2, 'A', 603, 1, 50, 4, 9, NULL, NULL),
  (602, 1, 1, 3, 2, 'A', 604, 1, 50, 6, 9, NULL, NULL),
  (603, 1, 1, 2, 1, 'A', 605, 1, 50, 2, 0, NULL, NULL),
  (700, 1, 2, 1, 1, 'A', 700, 1, 50, 100, 0, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa) VALUES
  (600, 1, 1, 1), (600, 2, 1, 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (80, 1, 'CLIENTE', 'Cliente Ltda');
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (80, 9);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (90, 1, 80);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Data_Para_Entrega) VALUES
  (90, 1, '2026-02-10', '2026-02-12'), (90, 1, '2026-02-20', '2026-02-20');
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino) VALUES
  (1, 1, 600, 1, 1, 2, 'A', 602, NULL, NULL, NULL, 5),
  (2, 1, 600, 2, 1, 1, 'B', 610, 90, 1, '2026-02-20', 3),
  (3, 1, 600, 2, 1, 1, 'B', 611, 90, 1, '2026-02-10', 4);
)");

// Runs each test against a session seeded with kCargaPlanFixture, holding the Carga_de_Maquina
// permission without any behaviour, so refusals can be checked before conceder grants one. The
// tests drive the real window: they pick a resource or all of them, then read the client dataset
// and the totals through coluna and the edits. Files the window would open on the desktop are
// caught in abertos instead. Message and modal expectations must be queued before the action that
// raises them and verified after it.
class CargaPlan : public RegistroTeste {
protected:
    CargaPlan() : RegistroTeste(kCargaPlanFixture)
    {
        session.server.grant({"Carga_de_Maquina"});
        // Returning true tells the caller the file was opened, so no desktop program starts during
        // the test. The lambda holds this, which is why the destructor has to put the previous
        // opener back: the replacement would otherwise outlive the fixture and write into a dead
        // abertos.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    ~CargaPlan() override { Definir_Abridor_Desktop(anterior); }

    // The tests use behaviour 30 for changing the priority and 127 for printing and exporting.
    void conceder(int comportamento) { session.server.grant({QStringLiteral("Carga_de_Maquina")}, {comportamento}); }

    // Gives one column as the user sees it, in the dataset's current order, so comparing the list
    // checks the sorting as well as the values. It moves the cursor and leaves it on the first
    // row, and actions on the current row that follow a call act on that row.
    static QStringList coluna(TfrmCarga_de_Maquinas &w, const char *campo)
    {
        QStringList out;
        vx::ClientDataSet &ds = w.cdsPR_Ordem_Producao_Processo;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QString::fromLatin1(campo))->displayText();
        ds.first();
        return out;
    }

    // Choosing in the combo is what loads the list; the tests read the dataset straight afterwards
    // without any other call.
    static void recurso(TfrmCarga_de_Maquinas &w, const QString &texto) { escolher(w.dblkpPR_Recurso, texto); }

    Modals modals;
    Abridor_Desktop anterior;
    QStringList abertos;
};

} // namespace

TEST_F(CargaPlan, UmRecurso_ListaSaldoEStatusDerivado_PendenteEDias_PrimeiraEntregaPeloTipoDois)
{
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Carga de Máquinas");
    // Of the four resources, 3 is the external-cutting one named in PR_Parametro and 4 has
    // Recurso_Disponivel 'N', which leaves GUILHOTINA and SLITTER.
    EXPECT_EQ(w.dblkpPR_Recurso->count(), 2) << "the external-cutting and unavailable resources are left out";
    // The dataset stays closed until a resource is chosen.
    EXPECT_FALSE(w.cdsPR_Ordem_Producao_Processo.active());
    recurso(w, "GUILHOTINA");
    // With one resource the higher priority comes first: 600/02 has 3 and 600/01 has 1. Process
    // 601/01 has priority 9 and would lead the list, but its lot 603 has no row in CE_Lote_Saldo,
    // so it is left out.
    EXPECT_EQ(coluna(w, "Ordem_Producao_e_Processo"), QStringList({"000600/02", "000600/01"}));
    // 600/01 is stored with status 2, 'Aguardando Execução'; having both a start and a finish date
    // turns it into "Em Fechamento" in the list.
    EXPECT_EQ(coluna(w, "Status_Processo"), QStringList({"Pendente", "Em Fechamento"}));
    EXPECT_EQ(coluna(w, "Numero_Lote_Pai"), QStringList({"A000602", "A000601"}));
    // The balance row of lot 602 has a null location, which must give an empty text and not drop
    // the process.
    EXPECT_EQ(coluna(w, "Descricao_Localizacao"), QStringList({"", "RUA 5"}));
    EXPECT_EQ(coluna(w, "Qtde_Processo_Prod_Lote_Pai"), QStringList({"7,000", "5,000"}));
    // 600/02's earliest delivery is the one of 10/02 (to deliver 12/02); 600/01 reaches it
    // only through its next process.
    EXPECT_EQ(coluna(w, "Primeira_Data_para_Entrega"), QStringList({"12/02/2026", "12/02/2026"}));
    EXPECT_EQ(coluna(w, "Cliente_Primeira_Data_para_Entrega"), QStringList({"CLIENTE", "CLIENTE"}));
    // 7 + 5 = 12. Process 700/01 is on the same resource with a quantity of 100, but in company 2.
    EXPECT_EQ(w.edtQtde_Pendente->text(), "12,000") << "another company's process is not counted";
    EXPECT_EQ(w.edtMedia_Producao_Diaria->text(), "4,000");
    // 12 pending divided by the daily average of 4 gives 3 days.
    EXPECT_EQ(w.edtQtde_Dias_Estimado->text(), "3");
    // The resource column would repeat one value here, so it is present only when all resources
    // are listed.
    EXPECT_EQ(w.dbgCarga_Maquinas->columnOf(QStringLiteral("Descricao_Resu_Recurso")), -1);
    EXPECT_TRUE(w.menu_Alterar_Prioridade->isVisible());
    EXPECT_FALSE(w.menu_Alterar_Prioridade->isEnabled()) << "without behaviour 30";

    // The filter works on the derived status, not on the stored one, and the pending quantity
    // follows the filtered rows: 5 instead of 12.
    escolher(w.dblkpRxPR_Status_Processo, QStringLiteral("Em Fechamento"));
    EXPECT_EQ(coluna(w, "Ordem_Producao_e_Processo"), QStringList({"000600/01"}));
    EXPECT_EQ(w.edtQtde_Pendente->text(), "5,000");

    recurso(w, "SLITTER");
    escolher(w.dblkpRxPR_Status_Processo, QStringLiteral("Pendente"));
    EXPECT_EQ(coluna(w, "Ordem_Producao_e_Processo"), QStringList({"000603/01"}));
    EXPECT_EQ(w.edtQtde_Pendente->text(), "2,000");
    // SLITTER has an average of 0, so there is nothing to divide the 2 pending by and the field
    // stays empty.
    EXPECT_EQ(w.edtQtde_Dias_Estimado->text(), "") << "a resource without average shows no days";

    // The title click sorts, but not on a column computed here.
    w.dbgCarga_MaquinasTitleClick(w.cdsPR_Ordem_Producao_Processo.fieldByName(QStringLiteral("Primeira_Data_para_Entrega")));
    EXPECT_EQ(w.cdsPR_Ordem_Producao_Processo.indexFieldNames(), "");
}

TEST_F(CargaPlan, RepresentanteVeADataEOClienteSoDosSeus)
{
    // Customer 80 is linked to representative 9 only. For representative 8 the delivery date stays
    // visible while the customer's name is blanked.
    session.main().ID_Representante_Atual = 8;
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    recurso(w, "GUILHOTINA");
    EXPECT_EQ(coluna(w, "Primeira_Data_para_Entrega"), QStringList({"12/02/2026", "12/02/2026"}));
    EXPECT_EQ(coluna(w, "Cliente_Primeira_Data_para_Entrega"), QStringList({"", ""}));

    // With no current representative, the list of linked ones decides. It holds 9 as its second
    // entry, after a comma and a space, so both the whole list and that spacing have to be
    // handled.
    session.main().ID_Representante_Atual = 0;
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("8, 9");
    // Going to another resource and back makes the list load again under the new representatives.
    recurso(w, "SLITTER");
    recurso(w, "GUILHOTINA");
    EXPECT_EQ(coluna(w, "Cliente_Primeira_Data_para_Entrega"), QStringList({"CLIENTE", "CLIENTE"}));
}

TEST_F(CargaPlan, Todos_ColunaDoRecurso_ImpressaoPorRecursoRecusada_GeralAgrupada)
{
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    w.rbRecurso_Todos->click();
    EXPECT_FALSE(w.dblkpPR_Recurso->isEnabled());
    EXPECT_GE(w.dbgCarga_Maquinas->columnOf(QStringLiteral("Descricao_Resu_Recurso")), 0);
    // The order differs from the single-resource list: grouped by resource, 600/01 now precedes
    // 600/02 although its priority is lower.
    EXPECT_EQ(coluna(w, "Ordem_Producao_e_Processo"), QStringList({"000600/01", "000600/02", "000603/01"}));
    EXPECT_EQ(coluna(w, "Descricao_Resu_Recurso"), QStringList({"GUILHOTINA", "GUILHOTINA", "SLITTER"}));
    // 5 + 7 + 2 = 14; the 6 of 602/01 on the external resource and the 100 of company 2 stay out.
    EXPECT_EQ(w.edtQtde_Pendente->text(), "14,000");

    // The per-resource print asks for a resource while all are listed, and does so even though
    // behaviour 127 has not been granted yet. The button below is refused for the missing
    // permission instead.
    messages.expect(Information, "Obrigatório selecionar um Recurso");
    w.ImprimirCargaMquina1->trigger();
    messages.verify();
    messages.expect(Information, "Usuário não possui permissão para impressão do Relatório de Carga de Máquinas");
    click(&w, "btnImprimir_por_Recurso");
    messages.verify();

    conceder(127);
    // Built directly on the window, so the pages can be read without opening a preview.
    TrptCarga_de_Maquinas_Geral geral(w);
    const vx::report::PageModel paginas = geral.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &pagina = paginas.pages()[0];
    // The resource alone does not make a group: the two GUILHOTINA rows differ in status and each
    // gets its own header and total, 5 and 7 rather than one total of 12.
    EXPECT_EQ(pagina.texts("qrlRecurso"), QStringList({"Recurso: GUILHOTINA", "Recurso: GUILHOTINA", "Recurso: SLITTER"}));
    EXPECT_EQ(pagina.texts("qrdbStatus"), QStringList({"Em Fechamento", "Pendente", "Pendente"}));
    EXPECT_EQ(pagina.texts("qrlTotal_Recurso"), QStringList({"Total Recurso:", "Total Recurso:", "Total Recurso:"}));
    EXPECT_EQ(pagina.texts("qrsTotal_Recurso"), QStringList({"5,000", "7,000", "2,000"}));
    // 603/01 has no items and so no destination leading to a delivery, hence the empty date.
    EXPECT_EQ(pagina.texts("qrdbPrimeira_Data"), QStringList({"12/02/2026", "12/02/2026", ""}));

    // Going back to a single resource closes the list, since none has been chosen yet, and the
    // same button, now permitted, finds nothing to print.
    w.rbRecurso_Especifico->click();
    EXPECT_FALSE(w.cdsPR_Ordem_Producao_Processo.active());
    messages.expect(Information, "Não existem registros com os parâmetros informados");
    click(&w, "btnImprimir_por_Recurso");
    messages.verify();
}

TEST_F(CargaPlan, Prioridade_VazioIgualOuInvalidoNadaEnvia_NumeroEnviaERecarrega)
{
    conceder(30);
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    recurso(w, "GUILHOTINA");
    EXPECT_TRUE(w.menu_Alterar_Prioridade->isEnabled());
    // The current row is 600/02, whose priority is 3. An empty answer, the same value 3 and the
    // non-numeric "abc" must all end without a command; only the last one shows an error.
    messages.expectInput(QStringLiteral("Nova Prioridade"), QString())
        .expectInput(QStringLiteral("Nova Prioridade"), QStringLiteral("3"))
        .expectInput(QStringLiteral("Nova Prioridade"), QStringLiteral("abc"))
        .expect(Error, "'abc' não é um número inteiro válido");
    for (int i = 0; i < 3; ++i)
        w.menu_Alterar_Prioridade->trigger();
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_prioridade_ordem_producao_processo")).isEmpty());

    messages.expectInput(QStringLiteral("Nova Prioridade"), QStringLiteral("5"));
    w.menu_Alterar_Prioridade->trigger();
    messages.verify();
    // The command identifies the process by order, process number and company, taken from the
    // current row.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_prioridade_ordem_producao_processo")),
              QStringList({"<alterar_prioridade_ordem_producao_processo><id_ordem_producao>600</id_ordem_producao>"
                           "<id_ordem_producao_proc>2</id_ordem_producao_proc><id_empresa>1</id_empresa><prioridade>5</prioridade>"
                           "</alterar_prioridade_ordem_producao_processo>"}));
    EXPECT_EQ(coluna(w, "Prioridade_Producao_Processo"), QStringList({"5", "1"})) << "the list is reloaded";

    // The status changes in the database only, and the window still holds the row as pending. The
    // refusal therefore shows that the current state is checked when the change is requested, not
    // the one in the loaded list. The answer 6 differs from the present 5, so it is not dropped as
    // an unchanged value.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 3 WHERE ID_Ordem_Producao = 600 "
                                       "AND ID_Ordem_Producao_Proc = 2;"));
    messages.expectInput(QStringLiteral("Nova Prioridade"), QStringLiteral("6"))
        .expect(Information, "Processo 000600/02 em produção ou finalizado: a prioridade não pode ser alterada.");
    w.menu_Alterar_Prioridade->trigger();
    messages.verify();
}

TEST_F(CargaPlan, DuploCliqueAbreItensEDestinosDaLinha)
{
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    recurso(w, "GUILHOTINA");
    // The handler runs while the dialog is open and has to close it with reject, so that the
    // double click returns. The expected texts are those of the first row, 600/02, where loading
    // leaves the cursor.
    modals.expect<TfrmItens_e_Destinos_de_Carga_de_Maquina>(
        "TfrmItens_e_Destinos_de_Carga_de_Maquina", [](TfrmItens_e_Destinos_de_Carga_de_Maquina &itens) {
            EXPECT_EQ(itens.lbOP_Processo->text(), "000600/02");
            EXPECT_EQ(itens.lbLote->text(), "A000602");
            EXPECT_EQ(itens.lblDescricao_Lote->text(), "BOBINA 602");
            itens.reject();
        });
    w.dbgCarga_MaquinasDblClick();
    modals.verify();
}

TEST_F(CargaPlan, Planilha_LidaDeVoltaPeloLeitorIndependente)
{
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    recurso(w, "GUILHOTINA");
    messages.expect(Information, "Usuário não possui permissão para exportação do Relatório de Carga de Máquinas");
    click(&w, "btnExportar_Carga_de_Maquinas_Excel");
    messages.verify();

    conceder(127);
    messages.expect(Information, "Arquivo gerado com sucesso!");
    click(&w, "btnExportar_Carga_de_Maquinas_Excel");
    messages.verify();
    const QString arquivo = QDir(session.systemFolder()).filePath(QStringLiteral("Carga de Máquinas.xlsx"));
    // Comparing the whole list also proves that the file was opened exactly once.
    EXPECT_EQ(abertos, QStringList{arquivo});
    const XlsxReader planilha(arquivo);
    const XlsxReadSheet &folha = planilha.sheet(1);
    EXPECT_EQ(folha.name, "Carga de Máquinas");
    EXPECT_EQ(folha.text("A1"), "Carga de Máquinas");
    EXPECT_EQ(folha.cell("A1").fontSize, 14);
    const QStringList titulos{"Recurso", "Ordem Produção", "Lote Pai", "Descrição Lote", "Qtde. Processo", "Prioridade", "Status",
                              "1ª Data Entrega", "Cliente 1ª Data Entrega", "Início Processo", "Finalização Processo", "Localização"};
    // Titles are in row 3, below the heading in A1; address takes the row first and counts columns
    // from 1, hence c + 1.
    for (int c = 0; c < titulos.size(); ++c) {
        const XlsxReadCell cabecalho = folha.cell(vx::XlsxWorkbook::address(3, c + 1));
        EXPECT_EQ(cabecalho.value, titulos[c]) << c;
        EXPECT_TRUE(cabecalho.bold && cabecalho.border) << c;
    }
    // Two processes from row 4 on: 600/02 in row 4 and 600/01 in row 5, the same order as on
    // screen.
    EXPECT_EQ(folha.lastRow(), 5);
    EXPECT_EQ(folha.text("A4"), "GUILHOTINA");
    EXPECT_EQ(folha.text("B5"), "000600/01");
    EXPECT_EQ(folha.text("C4"), "A000602");
    // Read as a number, so the quantity can be summed in the spreadsheet and is not the display
    // text "7,000".
    EXPECT_EQ(folha.cell("E4").number(), 7.0);
    EXPECT_EQ(folha.text("G5"), "Em Fechamento");
    EXPECT_EQ(folha.cell("H4").numberFormat, "dd/mm/yyyy");
    // Spreadsheet dates are day counts from 30/12/1899; 12/02/2026 is 46065.
    EXPECT_EQ(folha.cell("H4").number(), double(QDate(1899, 12, 30).daysTo(QDate(2026, 2, 12))));
    EXPECT_EQ(folha.text("I4"), "CLIENTE");
    EXPECT_EQ(folha.cell("J5").numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(folha.text("J4"), "") << "no start date, no value";
    EXPECT_EQ(folha.cell("K5").numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(folha.text("L5"), "RUA 5");
    EXPECT_EQ(folha.orientation, "landscape");
    EXPECT_EQ(folha.paperSize, 9);
    // Margins are stored in inches, so 5 points are 5/72, about 0.0694; the tolerance allows for
    // rounding in the file.
    EXPECT_NEAR(folha.marginLeft, 5.0 / 72, 1e-4);
    EXPECT_NEAR(folha.marginBottom, 5.0 / 72, 1e-4);
}

TEST_F(CargaPlan, SemParametrosDaEmpresa_ListasVazias)
{
    // Done before the window is built, because the combo is filled on opening. The resources and
    // processes are still in the database, so the empty lists come from the missing company row
    // alone.
    session.server.exec(QStringLiteral("DELETE FROM PR_Parametro;"));
    TfrmCarga_de_Maquinas w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.dblkpPR_Recurso->count(), 0);
    w.rbRecurso_Todos->click();
    EXPECT_TRUE(w.cdsPR_Ordem_Producao_Processo.isEmpty());
}
