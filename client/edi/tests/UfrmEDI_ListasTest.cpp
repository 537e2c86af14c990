// The lists of stored EDI ship notices, schedules and daily schedules: empty until filtered, the
// direction and date checks, the rows of one direction and range of issue dates, and the print
// of the current row (its texts read from the laid-out pages).

#include "client/edi/UfrmEDI_Aviso_Embarque.h"
#include "client/edi/UfrmEDI_Programacao.h"
#include "client/edi/UfrmEDI_Programacao_Diaria.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

using namespace vx::test;

namespace {

// Root 12345678 is the customer's. The transmitter 12345678000195 is registered as no third party.
const char *const kFixture = R"SQL(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, '  Marta Lima  ', 'marta');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (1, 1, 'Receptor', '  Receptor Ltda  ', '99887766000100');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 1, '101', 'S', 'Venda de produção'),
  (1, 2, '101', 'E', ' Compra para industrialização ');
INSERT INTO EDI_Aviso_Embarque (ID_Aviso_Embarque, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, CNPJ_CPF_Local_Faturamento, NF_Numero,
                                NF_Serie, NF_Data_Emissao, CFOP, ICMS_Base, IRRF_Aliquota, Valor_Total_NF) VALUES
  (1, '12345678000195', '99887766000100', '99887766000100', 4711, '1', '2016-03-15 14:00:00', '05101', 1234.5, 1.5, 12345.67),
  (2, '99887766000100', '12345678000276', NULL, 4712, '1', '2016-03-10 00:00:00', '05101', 0, 0, 10),
  (3, '55443322000110', '99887766000100', NULL, 4713, '1', '2016-03-15 09:00:00', '05101', 0, 0, 10),
  (4, '12345678000195', '99887766000100', NULL, 4714, '1', '2016-03-16 00:00:00', '05101', 0, 0, 10),
  (5, '12345678000195', '99887766000100', NULL, 4715, '1', '2016-04-01 00:00:00', '05101', 0, 0, 10),
  (6, '12345678000195', '99887766000100', NULL, 4716, '1', '2016-02-10 08:00:00', '05101', 0, 0, 10);
INSERT INTO EDI_Aviso_Embarque_Item (ID_Aviso_Embarque, ID_Aviso_Embarque_Item, Codigo_do_Item, Quantidade, Valor_Unitario,
                                     NF_Remessa_Serie, NF_Remessa_Numero) VALUES
  (1, 1, 'ZV-4412-100', 1500.5, 2.5, '2', 181),
  (1, 2, 'ZV-4413-200', 3, 1.25, NULL, NULL);
INSERT INTO EDI_Aviso_Embarque_Vencimento (ID_Aviso_Embarque, Data_Vencimento, Percentual_Desconto) VALUES
  (1, '2016-04-12 00:00:00', 150), (1, '2016-05-12 00:00:00', 0);
INSERT INTO EDI_Aviso_Embarque_Observacao (ID_Aviso_Embarque, ID_Observacao_Item, Observacao) VALUES
  (1, 1, 'ENTREGA NA PORTARIA 2'), (1, 2, 'BOBINAS EMBALADAS');
INSERT INTO EDI_Programacao (ID_Programacao, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, Programa_Data_Emissao,
                             Qtde_Entregue_Acumulada, Qtde_Lote_Minimo) VALUES
  (1, '12345678000195', '99887766000100', '000004512', '2016-03-15 00:00:00', 1250, 500),
  (2, '12345678000195', '99887766000100', '000004513', '2016-03-16 00:00:00', 0, 0),
  (3, '12345678000195', '99887766000100', '000004400', '2016-02-01 00:00:00', 0, 0),
  (4, '99887766000100', '12345678000195', '000000031', '2016-03-15 00:00:00', 0, 0);
INSERT INTO EDI_Programacao_Item (ID_Programacao, Data_de_Entrega, Qtde_de_Entrega, Identificacao_de_Programacao, Identificacao_Programa_Atual) VALUES
  (1, '2016-03-22 00:00:00', 2000, 'F', '000004512'), (1, '2016-03-29 00:00:00', 2.5, 'P', '000004512');
INSERT INTO EDI_Programacao_Observacao (ID_Programacao, ID_Observacao, Observacao) VALUES
  (1, 1, 'ENTREGAR NA DOCA 3'), (1, 2, 'EMBALAGEM RETORNAVEL');
INSERT INTO EDI_Programacao_Diaria (ID_Programacao_Diaria, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Atual_Identificacao,
                                    Programa_Atual_Data_Emissao, Qtde_Entregue_Acumulada) VALUES
  (1, '12345678000195', '99887766000100', '000000145', '2016-03-15 00:00:00', 3.5),
  (2, '99887766000100', '12345678000195', '000000012', '2016-03-15 00:00:00', 0);
INSERT INTO EDI_Programacao_Diaria_Item (ID_Programacao_Diaria, ID_Programacao_Diaria_Item, Data_de_Entrega, Qtde_de_Entrega,
                                         Numero_do_Chassi, Descricao_do_Item) VALUES
  (1, 1, '2016-03-16 00:00:00', 1.5, '9BWZZZ377VT004251', 'CHAPA 2,00'), (1, 2, '2016-03-17 00:00:00', 2, NULL, 'CHAPA 2,00');
INSERT INTO EDI_Programacao_Diaria_Observacao (ID_Programacao_Diaria, ID_Observacao, Observacao) VALUES
  (1, 1, 'SEQUENCIA CONFORME CHASSI');
)SQL";

// Shared ground of the list tests, loaded with the rows of kFixture. A test opens a window with
// lista(), applies a filter with filtrar(), then reads the rows through coluna() or the printed
// pages through imprimir(). The helpers take the base TfrmEDI_Lista where they can, so the three
// windows go through the same steps.
class ListasEDI : public RegistroTeste {
protected:
    ListasEDI() : RegistroTeste(QString::fromUtf8(kFixture))
    {
        // The granted names end in the customer name that lista() gives the windows, so a change
        // to one belongs in the other too.
        session.server.grant({QStringLiteral("EDI_Aviso_Embarque_Zavov"), QStringLiteral("EDI_Programacao_Zavov"),
                              QStringLiteral("EDI_Programacao_Diaria_Zavov")});
    }

    // Opens a window of class W for the customer under test. The caller owns it through the
    // returned pointer, which is a local of the test body and so is destroyed before the fixture's
    // session.
    template <class W>
    std::unique_ptr<W> lista()
    {
        auto w = std::make_unique<W>(&session.main());
        // The customer goes in before the window is shown, so the show code already finds it. Qt
        // looks up property names at run time: a misspelt one still compiles and just makes a new
        // dynamic property. The value is the first eight digits of a CNPJ, which is what the
        // filter compares.
        w->setProperty("CNPJ_CPF_do_Cliente_Fornecedor", QStringLiteral("12345678"));
        w->setProperty("Nome_Fantasia_do_Cliente_Fornecedor", QStringLiteral("Zavov"));
        showWindow(w.get());
        return w;
    }

    // Chooses the direction (-1: none) and the dates (null: empty) and filters.
    static void filtrar(TfrmEDI_Lista &w, int tipo, const QDate &inicio, const QDate &fim)
    {
        // A tipo of -1 leaves the group as it is, so it means "no direction" only in a window
        // where nothing has been chosen yet. After an earlier filtrar() call the former choice
        // stays in force.
        if (tipo >= 0)
            w.rgTipo->choose(tipo);
        // Both dates are written on each call, null ones included, so a window that is filtered
        // several times keeps no date from the call before.
        w.dtpData_Inicial->setDate(inicio);
        w.dtpData_Final->setDate(fim);
        click(w.btnFiltrar_Lista);
    }

    // The listed values of one column, in the list's order.
    static QStringList coluna(TfrmEDI_Lista &w, const QString &campo)
    {
        QStringList valores;
        vx::ClientDataSet &ds = w.cdsEDI_Lista;
        // A list that was never filtered gives the same empty result as a filter without matches.
        // A test that has to tell them apart checks active() as well.
        if (!ds.active())
            return valores;
        // The walk moves the dataset's cursor and leaves it at the end. Printing works on the
        // current row, so code that prints after this needs to position the dataset again.
        for (ds.first(); !ds.eof(); ds.next())
            valores << ds.fieldByName(campo)->asString();
        // The values are sorted as text, so expectations are written in ascending text order and
        // prove nothing about the order in which the window shows its rows.
        valores.sort();
        return valores;
    }

    // The pages of the print of the list's current row.
    static vx::report::PageModel imprimir(TfrmEDI_Lista &w)
    {
        vx::report::PageModel paginas;
        Modals modals;
        // The handler is registered before the print is triggered, because the modal preview holds
        // up trigger() until it is closed. The pages are copied to a local that outlives the
        // preview, and reject() then closes it. verify() fails the test if no preview came up.
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            paginas = p.model();
            reject(p);
        });
        w.mniImprimir->trigger();
        modals.verify();
        return paginas;
    }
};

// Item positions in rgTipo. Enviados finds rows whose receiver begins with the customer's root,
// Recebidos rows whose transmitter does.
const int Enviados = 0;
const int Recebidos = 1;

} // namespace

TEST_F(ListasEDI, Shown_TitleCustomer_EmptyUntilFiltered_NoEditing)
{
    auto w = lista<TfrmEDI_Aviso_Embarque>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Avisos de Embarque Enviados / Recebidos"));
    EXPECT_EQ(w->lblNome_Fantasia->text(), QStringLiteral("Zavov"));
    // Reading the member shows that the value set by property name has reached the window itself.
    EXPECT_EQ(w->CNPJ_CPF_do_Cliente_Fornecedor, QStringLiteral("12345678"));
    EXPECT_FALSE(w->cdsEDI_Lista.active()) << "nothing is read before the first filter";
    EXPECT_EQ(w->rgTipo->items(), QStringList({"Enviados", "Recebidos"}));
    EXPECT_EQ(w->rgTipo->itemIndex(), -1);
    // These buttons are part of the window but stay hidden, as the stored messages are for viewing
    // and printing here.
    for (QToolButton *b : {w->btnIncluir, w->btnAlterar, w->btnExcluir, w->btnconfirmar, w->btnCancelar})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    w->mniImprimir->trigger(); // nothing listed: no print, no message
    // The window is a temporary that lives until the end of the statement, long enough for its
    // title to be copied out.
    EXPECT_EQ(lista<TfrmEDI_Programacao>()->windowTitle(), QStringLiteral("Programação de Peças / Materiais - Enviados / Recebidos"));
    EXPECT_EQ(lista<TfrmEDI_Programacao_Diaria>()->windowTitle(), QStringLiteral("Programação Diária de Peça/Material"));
}

TEST_F(ListasEDI, Filter_DirectionThenDateAsked_InEachList)
{
    // Each entry opens its own window type behind a base pointer, so one loop body can check the
    // three. The texts differ only in the message about the missing direction; the one about the
    // date is common to them.
    const struct {
        std::function<std::unique_ptr<TfrmEDI_Lista>()> abrir;
        const char *tipo;
    } casos[] = {
        {[this] { return std::unique_ptr<TfrmEDI_Lista>(lista<TfrmEDI_Aviso_Embarque>()); },
         "Obrigatório selecionar o Tipo de Aviso de Embarque"},
        {[this] { return std::unique_ptr<TfrmEDI_Lista>(lista<TfrmEDI_Programacao>()); }, "Obrigatório informar o Tipo de Programação"},
        {[this] { return std::unique_ptr<TfrmEDI_Lista>(lista<TfrmEDI_Programacao_Diaria>()); },
         "Obrigatório informar o Tipo de Programação Diária"},
    };
    for (const auto &c : casos) {
        auto w = c.abrir();
        // Each call breaks one condition. The first has both dates but no direction, the second a
        // direction but no dates. The message is queued before the click, since the click is what
        // raises it.
        messages.expect(Information, QString::fromUtf8(c.tipo));
        filtrar(*w, -1, QDate(2016, 3, 1), QDate(2016, 3, 31));
        messages.expect(Information, "Obrigatório informar a Data de Emissão");
        // Both dates are empty here. With just one of them empty the filter runs, as the tests
        // below do with either side left out.
        filtrar(*w, Recebidos, QDate(), QDate());
        messages.verify();
        // A refused filter must not open the dataset, so it is still inactive after both attempts.
        EXPECT_FALSE(w->cdsEDI_Lista.active()) << c.tipo;
    }
}

TEST_F(ListasEDI, ShipNotices_DirectionByRoot_OneDayRangeHoldsTheWholeDay)
{
    auto w = lista<TfrmEDI_Aviso_Embarque>();
    // Three notices carry the date of 15 March or lie next to it. 4711, issued at 14:00, is found
    // because the range runs to the end of the day; 4713 has the same date but another
    // transmitter, and 4714 is dated midnight of the 16th.
    filtrar(*w, Recebidos, QDate(2016, 3, 15), QDate(2016, 3, 15));
    EXPECT_EQ(coluna(*w, QStringLiteral("NF_Numero")), QStringList({"4711"})) << "issued at 14:00, transmitted from the root";
    // Notice 4712 goes to 12345678000276 while the others of this customer come from
    // 12345678000195. Just the first eight digits are compared, so another branch of the same root
    // matches too.
    filtrar(*w, Enviados, QDate(2016, 3, 1), QDate(2016, 3, 31));
    EXPECT_EQ(coluna(*w, QStringLiteral("NF_Numero")), QStringList({"4712"})) << "the receiver begins with the root";
    // Without a start date the range begins at the zero date, so 4716 of February is included.
    // 4715, dated 1 April, lies past the end.
    filtrar(*w, Recebidos, QDate(), QDate(2016, 3, 31));
    EXPECT_EQ(coluna(*w, QStringLiteral("NF_Numero")), QStringList({"4711", "4714", "4716"})) << "everything up to the end date";
    // An empty end date becomes the zero date, which lies before the start, so no row can fall in
    // the range. The query still runs: the dataset is active and empty, unlike one that was never
    // filtered.
    filtrar(*w, Recebidos, QDate(2016, 3, 1), QDate());
    EXPECT_TRUE(w->cdsEDI_Lista.active());
    EXPECT_TRUE(w->cdsEDI_Lista.isEmpty()) << "an empty end date lists nothing";
    w->mniImprimir->trigger(); // an empty list prints nothing
}

TEST_F(ListasEDI, Schedules_RangeEndsOnTheEndDate)
{
    // For the received schedules, the first range ends on the day of 000004512 and leaves out
    // 000004513 of the 16th and 000004400 of February. An empty start brings in all three, an
    // empty end none. The last case turns the direction round and finds the one schedule addressed
    // to the customer's root.
    const struct {
        QDate inicio, fim;
        int tipo;
        QStringList programas;
    } casos[] = {
        {QDate(2016, 3, 1), QDate(2016, 3, 15), Recebidos, {"000004512"}},
        {QDate(), QDate(2016, 3, 31), Recebidos, {"000004400", "000004512", "000004513"}},
        {QDate(2016, 3, 1), QDate(), Recebidos, {}},
        {QDate(2016, 3, 15), QDate(2016, 3, 15), Enviados, {"000000031"}},
    };
    // One window serves all the cases, so each filter also has to replace the rows of the one
    // before.
    auto w = lista<TfrmEDI_Programacao>();
    for (const auto &c : casos) {
        filtrar(*w, c.tipo, c.inicio, c.fim);
        EXPECT_EQ(coluna(*w, QStringLiteral("Programa_Identificacao")), c.programas) << c.inicio.toString().toStdString();
    }
    auto d = lista<TfrmEDI_Programacao_Diaria>();
    // Both daily schedules have the same date, so the direction alone decides: number 2 is the one
    // whose receiver begins with the root.
    filtrar(*d, Enviados, QDate(2016, 3, 1), QDate(2016, 3, 15));
    EXPECT_EQ(coluna(*d, QStringLiteral("Programa_Atual_Identificacao")), QStringList({"000000012"}));
}

TEST_F(ListasEDI, ShipNoticePrint_InvoiceCfopParties_DueDatesAndObservationsOneLineEach)
{
    auto w = lista<TfrmEDI_Aviso_Embarque>();
    // This filter leaves 4711 as the single row, which makes it the current row that is printed.
    filtrar(*w, Recebidos, QDate(2016, 3, 15), QDate(2016, 3, 15));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(paginas.title(), QStringLiteral("Interpretação do Aviso de Embarque"));
    EXPECT_EQ(p.text("qrlTitulo"), QStringLiteral("Interpretação Aviso de Embarque"));
    EXPECT_EQ(p.text("qrlTransmissor"), QStringLiteral("Transmissor : ")) << "no third party has the transmitter's CNPJ";
    // The parties print the trimmed Razao_Social, whereas the place of invoicing below prints the
    // Nome_Fantasia of the same third party.
    EXPECT_EQ(p.text("qrlReceptor"), QStringLiteral("Receptor: Receptor Ltda"));
    // Series and number are joined, with the number padded to six digits: 4711 of series 1 gives
    // 1-004711.
    EXPECT_EQ(p.text("qrdbNota_Fiscal"), QStringLiteral("1-004711"));
    EXPECT_EQ(p.text("qrdbNF_Data_Emissao"), QStringLiteral("15/03/2016"));
    // The stored 05101 prints as 5.101. Identifier 101 has two natures in the fixture, one of type
    // S and one of type E; the E description is chosen and its outer blanks are trimmed.
    EXPECT_EQ(p.text("qrdbCFOP"), QStringLiteral("5.101-Compra para industrialização")) << "the entry nature, not the exit one";
    EXPECT_EQ(p.text("qrdbICMS_Base"), QStringLiteral("1.234,50"));
    EXPECT_EQ(p.text("qrdbIRRF_Aliquota"), QStringLiteral("01,50"));
    EXPECT_EQ(p.text("qrdbValor_Total_NF"), QStringLiteral("12.345,67"));
    EXPECT_EQ(p.text("qrdbLocal_Faturamento"), QStringLiteral("Receptor"));
    EXPECT_EQ(p.texts("qrdbCodigo_do_Item"), QStringList({"ZV-4412-100", "ZV-4413-200"}));
    // Quantities have three decimals and unit values five, with a point for thousands and a comma
    // for decimals, so 1500.5 prints as 1.500,500.
    EXPECT_EQ(p.texts("qrdbQuantidade"), QStringList({"1.500,500", "3,000"}));
    EXPECT_EQ(p.texts("qrdbValor_Unitario"), QStringList({"2,50000", "1,25000"}));
    // The second item has no remittance note. It prints an empty text rather than a lone dash, and
    // keeps its place in the list so that the values still line up with the items.
    EXPECT_EQ(p.texts("qrdbNF_Remessa"), QStringList({"2-000181", ""}));
    EXPECT_EQ(p.texts("qrdbData_Vencimento"), QStringList({"12/04/2016", "12/05/2016"}));
    EXPECT_EQ(p.texts("qrdbPercentual_Desconto"), QStringList({"150", "0"}));
    EXPECT_EQ(p.texts("qrlVencimento"), QStringList({"Vencimento:", "Vencimento:"}));
    EXPECT_EQ(p.texts("qrdbObservacao"), QStringList({"ENTREGA NA PORTARIA 2", "BOBINAS EMBALADAS"}));
    EXPECT_EQ(p.texts("qrdbID_Observacao_Item"), QStringList({"1", "2"}));
    EXPECT_EQ(p.text("qrlUsuario"), QStringLiteral("Impresso por : Marta Lima"));
    // Only the caption is compared, because the rest changes with the moment of printing.
    EXPECT_TRUE(p.text("qrlImpressao").startsWith(QStringLiteral("Impressão: ")));
}

TEST_F(ListasEDI, SchedulePrint_DeliveriesInTheirMask_ObservationsUnderTheirHeadings)
{
    auto w = lista<TfrmEDI_Programacao>();
    // The end date leaves out 000004513 of 16 March, so schedule 1 is the current row.
    filtrar(*w, Recebidos, QDate(2016, 3, 1), QDate(2016, 3, 15));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), QStringLiteral("Interpretação Programação de Peças / Materiais Enviados"));
    EXPECT_EQ(p.text("qrdbPrograma_Identificacao"), QStringLiteral("000004512"));
    EXPECT_EQ(p.text("qrdbQtde_Entregue_Acumulada"), QStringLiteral("1.250,000"));
    EXPECT_EQ(p.text("qrdbQtde_Lote_Minimo"), QStringLiteral("500,000"));
    EXPECT_EQ(p.texts("qrdbData_de_Entrega"), QStringList({"22/03/2016", "29/03/2016"}));
    // The comma is the decimal sign: 2,500 is two and a half, and 2.000,000 is two thousand.
    EXPECT_EQ(p.texts("qrdbQtde_de_Entrega"), QStringList({"2.000,000", "2,500"}));
    EXPECT_EQ(p.texts("qrdbIdentificacao_de_Programacao"), QStringList({"F", "P"}));
    EXPECT_EQ(p.text("qrlObservacao_Item"), QStringLiteral("Item"));
    EXPECT_EQ(p.text("qrlObservacao"), QStringLiteral("Observação"));
    EXPECT_EQ(p.texts("qrdbObservacao"), QStringList({"ENTREGAR NA DOCA 3", "EMBALAGEM RETORNAVEL"}));
    // The assertion stops the test before the next line would dereference a null item.
    ASSERT_TRUE(p.item("qrlObservacao") && p.item("qrdbObservacao"));
    // Positions grow downwards on the page, so a smaller top means that the heading stands above
    // the text.
    EXPECT_LT(p.item("qrlObservacao")->rect.top(), p.item("qrdbObservacao")->rect.top());
}

TEST_F(ListasEDI, DailySchedulePrint_ItemsObservations_WhoPrinted)
{
    auto w = lista<TfrmEDI_Programacao_Diaria>();
    // The other daily schedule of this date runs in the opposite direction, so the filter leaves
    // just the one with items.
    filtrar(*w, Recebidos, QDate(2016, 3, 15), QDate(2016, 3, 15));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), QStringLiteral("Interpretação Layout Programação Diária"));
    EXPECT_EQ(p.text("qrdbPrograma_Atual_Identificacao"), QStringLiteral("000000145"));
    EXPECT_EQ(p.text("qrdbQtde_Entregue_Acumulada"), QStringLiteral("3,500"));
    EXPECT_EQ(p.texts("qrdbQtde_de_Entrega"), QStringList({"1,500", "2,000"}));
    // The second item has a null chassis number and prints an empty text in its own row.
    EXPECT_EQ(p.texts("qrdbNumero_do_Chassi"), QStringList({"9BWZZZ377VT004251", ""}));
    EXPECT_EQ(p.texts("qrdbObservacao"), QStringList({"SEQUENCIA CONFORME CHASSI"}));
    EXPECT_EQ(p.text("qrlUsuario"), QStringLiteral("Responsável Impressão: Marta Lima"));
    EXPECT_TRUE(p.text("qrlImpressao").startsWith(QStringLiteral("Emissão: ")));
}

TEST(CondicaoListaEDI, RootAndDatesAsQuotedLiterals_EmptyDateIsTheZeroDate)
{
    // The condition is built from a static description of the list, so these checks need neither a
    // window nor a session.
    const Lista_EDI &avisos = TfrmEDI_Aviso_Embarque::Lista_EDI_Aviso_Embarque();
    // The true flag picks the receiver's column, false the transmitter's. Ship notices are stored
    // with a time of day, so their end date gets 23:59:59; without it 4711, issued at 14:00, would
    // drop out of a range ending that day.
    EXPECT_EQ(Condicao_Lista_EDI(avisos, true, QStringLiteral("12345678"), QDate(2016, 3, 1), QDate(2016, 3, 15)),
              QStringLiteral(" Where Substring(CNPJ_CPF_Receptor, 1, 8) = '12345678' and NF_Data_Emissao Between '20160301' and "
                             "'20160315 23:59:59'"));
    const Lista_EDI &programacoes = TfrmEDI_Programacao::Lista_EDI_Programacao();
    // A quote in the root is doubled, so 12'4 stays inside its literal. The empty start becomes
    // 18991230, and the end date of a schedule gets no time.
    EXPECT_EQ(Condicao_Lista_EDI(programacoes, false, QStringLiteral("12'4"), QDate(), QDate(2016, 3, 31)),
              QStringLiteral(" Where Substring(CNPJ_CPF_Transmissor, 1, 8) = '12''4' and Programa_Data_Emissao Between '18991230' and "
                             "'20160331'"));
    // With an empty end the upper bound lies before the lower one. Between then matches no row,
    // which is why such a filter gives an empty list.
    EXPECT_EQ(Condicao_Periodo_EDI(TfrmEDI_Programacao_Diaria::Lista_EDI_Programacao_Diaria(), QDate(2016, 3, 1), QDate()),
              QStringLiteral("Programa_Atual_Data_Emissao Between '20160301' and '18991230'"));
}

TEST(ListasEDI_Demo, ZavovsNoticesOfMarchAndApril_TheUnregisteredBranchPrintsNoTransmitter)
{
    ClientSession session;
    session.loadDemo();
    // Declared after the session, the window is destroyed before it.
    TfrmEDI_Aviso_Embarque w(&session.main());
    w.setProperty("CNPJ_CPF_do_Cliente_Fornecedor", QStringLiteral("73418529"));
    w.setProperty("Nome_Fantasia_do_Cliente_Fornecedor", QStringLiteral("Zavov"));
    showWindow(&w);
    w.rgTipo->choose(1);
    w.dtpData_Inicial->setDate(QDate(2016, 3, 1));
    w.dtpData_Final->setDate(QDate(2016, 4, 30));
    click(w.btnFiltrar_Lista);
    vx::ClientDataSet &ds = w.cdsEDI_Lista;
    QStringList notas;
    for (ds.first(); !ds.eof(); ds.next())
        notas << ds.fieldByName(QStringLiteral("NF_Numero"))->asString();
    notas.sort();
    EXPECT_EQ(notas, QStringList({"4501", "4502", "4630"}));
    // The loop above left the cursor at the end. locate() makes 4630 the current row, and the
    // assertion keeps the test from printing some other notice.
    ASSERT_TRUE(ds.locate(QStringLiteral("NF_Numero"), 4630));

    vx::report::PageModel paginas;
    Modals modals;
    // The same sequence as imprimir(), written out because a plain TEST cannot reach the members
    // of the fixture.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    w.mniImprimir->trigger();
    modals.verify();
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrlTransmissor"), QStringLiteral("Transmissor : "));
    EXPECT_EQ(paginas.page(0).text("qrlReceptor"), QStringLiteral("Receptor: Vandrelux Aços Planos Ltda"));
    EXPECT_EQ(paginas.page(0).text("qrdbCFOP"), QStringLiteral("5.101-Compra para Industrialização"));
}
