// The gate report: its date checks, the unloading and loading parts with their municipality and
// CFOP, the invoice reached through the gate entry whatever its series, the supplier, customer
// and carrier criteria, the period up to today and the printed title and invoice rows.

#include "client/gate/UfrmPT_Relatorio_de_Entrada_e_Saida_Portaria.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Entry 30 unloaded invoices of issuers 7 (Santos) and 8 (Campinas), each with its receipt; a
// third row of issuer 7 has only a cancelled receipt. Entry 31 loaded invoices 500 (series 2)
// and 501 (series 1) of customer 9 with two CFOPs; entry 33 loaded an invoice never billed;
// entry 32 left in April. Truck 2 belongs to carrier 2.
const QString kRelatorioPortariaFixture = QStringLiteral(R"(
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'Santos'), (55, 35, 2, 'Campinas');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (7, 1, 'Usina Sul S.A.', 55, 35, 1), (8, 1, 'Aços Campinas Ltda', 55, 35, 2), (9, 1, 'Cliente Santos Ltda', 55, 35, 1);
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora) VALUES (1, 1, 'TransSul'), (2, 1, 'TransNorte');
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga) VALUES (1, 'Toco', 1, 8);
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, ID_Tipo_Caminhao, ID_Transportadora) VALUES (1, 1, 'ABC1234', 1, 1), (2, 1, 'XYZ9876', 1, 2);
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Data_Chegada, Data_Entrada, Data_Saida, Processo_de_Entrada_ou_Saida,
  ID_Responsavel_Frete, Custo_Total_Frete) VALUES
  (30, 1, 1, '2024-03-10 07:00:00', '2024-03-10 07:10:00', '2024-03-10 10:00:00', 'E', 2, 500),
  (31, 1, 2, '2024-03-15 13:00:00', '2024-03-15 13:10:00', '2024-03-15 16:00:00', 'S', NULL, NULL),
  (32, 1, 1, '2024-04-02 07:00:00', '2024-04-02 07:10:00', '2024-04-02 10:00:00', 'E', 2, 300),
  (33, 1, 2, '2024-03-20 13:00:00', '2024-03-20 13:10:00', '2024-03-20 16:00:00', 'S', NULL, NULL);
INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
  Numero_NF, Quantidade_NF, Unidade_NF) VALUES
  (30, 'E', 1, 1, 7, NULL, 100, 10, 'TON'), (30, 'E', 2, 1, 8, '1', 200, 5, 'TON'), (30, 'E', 3, 1, 7, '1', 300, 9, 'TON'),
  (31, 'S', 1, 1, 9, '2', 500, 4, 'TON'), (31, 'S', 2, 1, 9, '1', 501, 3, 'TON'),
  (32, 'E', 1, 1, 7, '1', 400, 6, 'TON'), (33, 'S', 1, 1, 9, '1', 600, 2, 'TON');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, ID_Status_Recebimento, CFOPS_NF_Receb) VALUES
  (1, 1, 7, '', 100, 2, '1101'), (2, 1, 8, '1', 200, 2, '1101'), (3, 1, 7, '1', 300, 3, '1102'), (4, 1, 7, '1', 400, 2, '1101');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, ID_Status_Faturamento, CFOPS_NF_Fat,
  Custo_Frete_NF_Fat, ID_Responsavel_Frete) VALUES
  (2, 500, 1, 9, 31, 3, '5101', 100, 1), (1, 501, 1, 9, 31, 3, '5102', 50, 1), (1, 500, 1, 9, NULL, 3, '5949', 999, 2),
  (1, 600, 1, 9, 33, 5, '5101', 70, 1);
)");

class RelatorioPortaria : public RegistroTeste {
protected:
    RelatorioPortaria() : RegistroTeste(kRelatorioPortariaFixture, 1, 3) { session.server.grant({"PT_Rel_Entrada_Saida"}); }

    using Janela = TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria;

    // An invalid end date leaves the final date field untouched, which is how a test asks for a
    // period without an end.
    void periodo(Janela &w, const QDate &inicio, const QDate &fim)
    {
        w.edtData_Saida_Inicial->setDate(inicio);
        if (fim.isValid())
            w.edtData_Saida_Final->setDate(fim);
    }

    // Prints and gives the laid-out pages of the preview.
    vx::report::PageModel imprimir(Janela &w)
    {
        // Filled by the handler while the preview is open and returned after the click. The model
        // is taken before the preview is rejected, and the result stays a default-constructed
        // model if no preview appears.
        vx::report::PageModel paginas;
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
            EXPECT_EQ(p.cbZoom->currentText(), "Página inteira");
            paginas = p.model();
            reject(p);
        });
        click(&w, "btnImprimir");
        return paginas;
    }

    // Clicks a search button with a substitute window registered under the name of the third-party
    // search. The handler first checks what the report passed in, with tipo being 2 for the
    // supplier button and 1 for the customer button, then sets the chosen number and name as
    // properties and accepts. An escolhido of 0 plays a search closed without a choice.
    void terceiro(Janela &w, const char *botao, int tipo, int escolhido, const char *nome)
    {
        // Has to exist before the click and live until it ends, since the click is what looks the
        // window up by name.
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        Modals modals;
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &j) {
            EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), tipo);
            EXPECT_FALSE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            j.setProperty("ID_Terceiro_Selecionado", escolhido);
            j.setProperty("Razao_Social_Terceiro_Selecionado", QString::fromUtf8(nome));
            accept(j);
        });
        click(&w, botao);
    }
};

} // namespace

TEST_F(RelatorioPortaria, DateChecks_AndNothingFound)
{
    auto w = abrir<Janela>();
    EXPECT_EQ(w->windowTitle(), "Relatório de Entrada e Saída Portaria");
    // The three messages are queued in the order of the three clicks: no start date, an end before
    // the start, and a valid period without entries.
    messages.expect(Information, "É obrigatório informar a Data de Saída Inicial!!!")
        .expect(Information, "A Data de Saída Final não pode ser menor que a Inicial!!!")
        .expect(Information, "Não existem registros a serem impressos com os parâmetros informados");
    click(w.get(), "btnImprimir");
    periodo(*w, QDate(2024, 3, 31), QDate(2024, 3, 1));
    click(w.get(), "btnImprimir");
    // Both dates are valid here, but the fixture has no departures in 2023, so the query runs and
    // comes back empty.
    periodo(*w, QDate(2023, 3, 1), QDate(2023, 3, 31));
    click(w.get(), "btnImprimir");
    messages.verify();
}

TEST_F(RelatorioPortaria, BothParts_MunicipalityCfopAndTheInvoicesOfTheGateEntry)
{
    auto w = abrir<Janela>();
    periodo(*w, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const vx::report::PageModel paginas = imprimir(*w);

    vx::ClientDataSet &rows = w->cdsPT_Entrada_Saida;
    // Entry 32 left on 2 April and falls outside the period. Entry 33 stays in the list although
    // its invoice, in status 5, adds nothing to the columns checked below.
    EXPECT_EQ(coluna(rows, "ID_PT_Entrada_Saida"), QStringList({"30", "31", "33"}));
    // Entry 30 mixes Santos and Campinas and so shows "Diversos". Both invoices of entry 31 are
    // for customer 9, which gives a single name. Entry 33 still shows Santos, so the municipality
    // does not depend on a billed invoice.
    EXPECT_EQ(coluna(rows, "Municipio"), QStringList({"Diversos", "Santos", "Santos"}));
    // The two valid receipts of entry 30 share 1101; counting the cancelled one with 1102 would
    // turn it into "Divs". Entry 31 has 5101 and 5102. Entry 33 has no counted invoice and also
    // reads "Divs".
    EXPECT_EQ(coluna(rows, "CFOP"), QStringList({"1101", "Divs", "Divs"}));
    // Entry 30 has its own freight payer, 2. Entry 31 has none and takes payer 1 from its
    // invoices. Entry 33 has none either, and its invoice in status 5 does not supply one.
    EXPECT_EQ(coluna(rows, "Responsavel_Frete"), QStringList({"Destinatário", "Emitente", ""}));
    const auto valores = [&](const char *campo) {
        QList<double> v;
        // Walks the live dataset, so each call leaves the cursor at the end; the loop starts with
        // first() for that reason.
        for (rows.first(); !rows.eof(); rows.next())
            v << rows.fieldByName(QString::fromLatin1(campo))->asFloat();
        return v;
    };
    // Entry 30 adds 10 and 5 and leaves out the 9 of the cancelled receipt. Entry 31 adds 4 and 3.
    // The 2 of entry 33 is not counted.
    EXPECT_EQ(valores("Qtde_Total"), QList<double>({15, 7, 0}));
    // Entry 30 uses the 500 stored on the gate entry, while entry 31 has no cost of its own and
    // adds 100 and 50 from its invoices. Invoice 500 of series 1 costs 999 but has no gate entry,
    // so matching by number alone would bring it in wrongly. The 70 of entry 33 stays out.
    EXPECT_EQ(valores("Custo_Frete"), QList<double>({500, 150, 0}));

    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &pagina = paginas.page(0);
    EXPECT_EQ(pagina.text("qrlTitulo"), "Entrada e Saída Portaria - Período 01/03/2024 até 31/03/2024");
    EXPECT_EQ(pagina.texts("qrdbTipo_Processo"), QStringList({"Descarga", "Carregamento", "Carregamento"}));
    EXPECT_EQ(pagina.texts("qrdbCFOP"), QStringList({"1101", "Divs", "Divs"}));
    EXPECT_EQ(pagina.texts("qrdbItem_Numero_NF"), QStringList({"100", "200", "500", "501"})) << "entry 33 prints no invoice row";
    // Invoice 500 prints 5101 from series 2, not the 5949 of the series 1 invoice with the same
    // number.
    EXPECT_EQ(pagina.texts("qrdbItem_CFOP"), QStringList({"1101", "1101", "5101", "5102"}));
    EXPECT_EQ(pagina.texts("qrdbItem_Nome_Municipio"), QStringList({"Santos", "Campinas", "Santos", "Santos"}));
    EXPECT_EQ(pagina.texts("qrdbItem_Razao_Social").value(1), "Aços Campinas Ltda");
    // Quantities print with three decimals and a decimal comma, and a zero total is printed rather
    // than left blank.
    EXPECT_EQ(pagina.texts("qrdbQtde_Total"), QStringList({"15,000", "7,000", "0,000"}));
}

TEST_F(RelatorioPortaria, SupplierListsUnloadings_CustomerLoadings_CarrierItsTrucks)
{
    auto w = abrir<Janela>();
    periodo(*w, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Entry 30 also carries invoices of issuer 7, so one item of the chosen supplier is enough to
    // list the entry.
    terceiro(*w, "btnFiltro_Fornecedor", 2, 8, "Aços Campinas Ltda");
    EXPECT_EQ(w->ID_Terceiro, 8);
    imprimir(*w);
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"30"}));

    terceiro(*w, "btnFiltro_Cliente", 1, 9, "Cliente Santos Ltda");
    // Supplier and customer share ID_Terceiro, so choosing one has to empty the other's text, or
    // the window would show a criterion that no longer applies.
    EXPECT_TRUE(w->edtFornecedor->text().isEmpty());
    imprimir(*w);
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"31", "33"}));

    // Closing the search without a choice clears the criterion.
    terceiro(*w, "btnFiltro_Cliente", 1, 0, "");
    EXPECT_EQ(w->ID_Terceiro, 0);
    EXPECT_TRUE(w->edtCliente->text().isEmpty());

    // The customer was cleared just above, so the carrier now filters alone. Truck 2 of carrier 2
    // made entries 31 and 33; truck 1 of carrier 1 made entry 30.
    JanelaSubstituta transportadoras(QStringLiteral("TfrmProcura_Transportadoras"));
    Modals modals;
    modals.expect("TfrmProcura_Transportadoras", [](QWidget &j) {
        j.setProperty("Transportadora_Selecionada", 2);
        j.setProperty("Razao_Social_Transportadora", QStringLiteral("TransNorte"));
        j.setProperty("CNPJ_CPF_Transportadora", QStringLiteral("12345678000195"));
        accept(j);
    });
    click(w.get(), "btnProcura_Transportadora");
    // The search hands back 14 bare digits and the edit shows them with the CNPJ mask.
    EXPECT_EQ(w->edtCNPJ_CPF_Transportadora->text(), "12.345.678/0001-95");
    imprimir(*w);
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"31", "33"}));
}

TEST_F(RelatorioPortaria, WithoutFinalDate_ReachesTheEndOfToday)
{
    // Set before the window opens, at 09:00, earlier than the 16:00 departure of entry 31. A limit
    // at the current time would drop that entry; the end of the day keeps it and still excludes
    // entry 33, which left on 20 March.
    FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    auto w = abrir<Janela>();
    periodo(*w, QDate(2024, 3, 1), QDate());
    const vx::report::PageModel paginas = imprimir(*w);
    EXPECT_EQ(coluna(w->cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"), QStringList({"30", "31"})) << "31 left at 16:00 today";
    EXPECT_EQ(paginas.page(0).text("qrlTitulo"), "Entrada e Saída Portaria - Período 01/03/2024 até 15/03/2024");
}
