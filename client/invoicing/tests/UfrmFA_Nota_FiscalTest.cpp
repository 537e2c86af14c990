// The invoice window: the default list and the representative filter, the one invoice a caller
// names, the buttons that follow the invoice's status as the server has it, the totals command
// and its tax warning, and the item and payment-term displays.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1, series 1: invoices 101 (status 1, no representative, the 30/60 condition at 50 %,
// issued by user 1), 102 (2, representative 3), 103 (7, representative 7), 104 (5, representative
// 9, cancelled by Ana Souza), 105 (3), 106 (6, representative 9), 107 (10, no condition); 201 of
// company 2. Invoice 101 has item 1 from lot A/123 and order 123 line 1 under an operation
// without ICMS CST, and item 2 of 3 pieces. User 1 holds behaviours 52 and 12.
const QString kNotaFiscalFixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (2, 'Ana Souza  ', 'ana', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (500, 1, 'ACME LTDA', '12345678000195');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
                                        Percentual_Pagamento) VALUES (9, 1, 1, 30, 50), (9, 2, 1, 60, 50);
INSERT INTO FA_Parametro (ID_Empresa, ID_Resp_Cancelamento_NF_Fat, Qtde_Max_de_Linhas_por_NF) VALUES (1, 2, 65);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 1, '101', 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Resp_Emissao_NF, ID_Representante,
                            ID_Status_Faturamento, ID_Resp_Cancelamento_NF) VALUES
  (1, 101, 1, 500, 9, 1, 0, 1, NULL), (1, 102, 1, 500, 9, 1, 3, 2, NULL), (1, 103, 1, 500, 9, 1, 7, 7, NULL),
  (1, 104, 1, 500, 9, 1, 9, 5, 2), (1, 105, 1, 500, 9, 1, 0, 3, NULL), (1, 106, 1, 500, 9, 1, 9, 6, NULL),
  (1, 107, 1, 500, NULL, 1, 0, 10, NULL), (2, 201, 2, 500, NULL, 1, 0, 2, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Faturamento_por_Pecas) VALUES (123, 1, 'N');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
                                 Preco_Unitario_Item_Fat, ICMS_Aliquota_Item_Fat, IPI_Aliquota_Item_Fat, ID_Entrada_Saida) VALUES
  (1, 101, 1, 1, 123, 1, 'A', 123, 'TON', 2.5, NULL, 1000, 18, 5, 1),
  (1, 101, 2, 1, NULL, NULL, NULL, NULL, 'TON', 1.234, 3, 10.5, 12, 0, 1);
INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 101, 'Entrega conforme pedido.');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S'), (1, 1, 12, 'S');
)");

// Every test here runs on the rows of kNotaFiscalFixture. Changes to the server's rows or to the
// main window's settings come before abrir when they are meant to shape the opening list; a change
// made afterwards tests what an open window does with it.
class NotaFiscal : public RegistroTeste {
protected:
    // The extra SQL is appended to the base rows, so it may refer to them. The grant runs in the
    // constructor body, once the base has built the session, and so before any test opens a
    // window.
    explicit NotaFiscal(const QString &extra = {}) : RegistroTeste(kNotaFiscalFixture + extra) { session.server.grant({"FA_Nota_Fiscal"}); }

    // Gives the invoice numbers as texts in the order of the dataset, so a comparison checks the
    // order of the list as well as its members.
    QStringList notas(TfrmFA_Nota_Fiscal &w) { return coluna(w.cdsFA_Nota_Fiscal, QStringLiteral("ID_Nota_Fiscal")); }

    // Returns void because ASSERT_TRUE can only leave a void function. A number that isn't in the
    // list marks the test as failed, but leaves only this helper: the test's next lines still run,
    // on whatever row was current.
    static void posicionar(TfrmFA_Nota_Fiscal &w, int numero)
    {
        ASSERT_TRUE(w.cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(numero))));
    }

    // Deletes the behaviour for every user and company, which here means user 1 of company 1, the
    // sole holder in the fixture. The tests call it before opening the window, whose list and
    // buttons depend on it.
    void semComportamento(int comportamento)
    {
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = %1;").arg(comportamento));
    }
};

// ---- The list ----

struct NFEscopo_Caso {
    const char *nome;
    // Goes into ID_Representante_Atual; 0 means the user is not a representative.
    int representante;
    // The text of linked representatives as the main window holds it; empty when there are none.
    const char *vinculados;
    bool comportamento12;
    // In the order of the list, since the whole column is compared.
    QStringList esperadas;
};

// The cases pin an order of precedence: the user's own representative, then the linked ones, then
// behaviour 12, and failing all three just the invoices whose representative is 0. Status and
// company narrow the list as well: even with behaviour 12, invoices 104 (status 5), 105 (status 3)
// and 201 (company 2) stay out. That is why the third case gives 101 and 107 but not 105, although
// 105 has representative 0 too.
TEST_F(NotaFiscal, RepresentativeScope_DecidesTheDefaultList)
{
    const NFEscopo_Caso casos[] = {
        {"own representative", 7, "", false, {"103"}},
        {"linked representatives", 0, "3, 9", false, {"102", "106"}},
        {"neither, without 12", 0, "", false, {"101", "107"}},
        {"behaviour 12", 0, "", true, {"101", "102", "103", "106", "107"}},
    };
    for (const NFEscopo_Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture already grants behaviour 12, so it is removed on each pass and put back just
        // for the case that wants it. Without this the third case would list every
        // representative's invoices.
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 12;"));
        if (c.comportamento12)
            session.server.exec(QStringLiteral(
                "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 12, 'S');"));
        session.main().ID_Representante_Atual = c.representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
        // A new window for each case, because the scope is applied when the list is opened.
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        EXPECT_EQ(notas(*w), c.esperadas);
    }
    session.main().ID_Representante_Atual = 0;
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
}

// The user holds behaviour 12 here, yet the filter still names the linked representatives: a
// linked list takes precedence over the behaviour. The text is rebuilt from its numbers, so " 3,9
// " with its outer blanks becomes "3, 9".
TEST_F(NotaFiscal, LinkedList_EntersTheSelectAsNumbersJoinedByCommaAndBlank)
{
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral(" 3,9 ");
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    EXPECT_EQ(w->Montar_Filtro_Representante(), QStringLiteral("A.ID_Representante in (3, 9)"));
    // The same window answers differently after the setting changes, so the filter is built from
    // the main window's value at each call. A text that is not a list of numbers gives a condition
    // no row can meet, hence an empty list and not an unfiltered one.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("3; delete");
    EXPECT_EQ(w->Montar_Filtro_Representante(), QStringLiteral("1 = 0"));
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
}

// Without behaviour 52 the list loses 101 (status 1) and 103 (status 7) and keeps statuses 2, 6
// and 10. Behaviour 12 remains, so no representative filter plays a part in the result.
TEST_F(NotaFiscal, WithoutBehaviour52_NoOpenInvoicesNoChangeButtonsNoShortcut)
{
    semComportamento(52);
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    EXPECT_EQ(notas(*w), QStringList({"102", "106", "107"}));
    // The object name is streamed into the failure text, since the loop would otherwise not tell
    // which of the buttons was enabled.
    for (QToolButton *b : {w->btnIncluir, w->btnExcluir, w->btnAlterar, w->btnCarregamentos_Pendentes, w->btnSolicitacoes_Pendentes,
                           w->btnFinalizar, w->btnCancelar_Anular, w->btnNF_de_Retorno, w->btnImprimir})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The shortcut is a second way to the delete, so it is tried separately from the disabled
    // button. The list must keep the three invoices counted above.
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(notas(*w).size(), 3) << "nothing is deleted and no question is asked";
}

// Behaviour 110 gives back printing alone: the print button is enabled although behaviour 52,
// which the previous test shows it otherwise needs, is gone.
TEST_F(NotaFiscal, WithoutBehaviour52_Behaviour110StillPrints)
{
    semComportamento(52);
    session.server.exec(QStringLiteral(
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 110, 'S');"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    EXPECT_TRUE(w->btnImprimir->isEnabled());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

// Invoice 104 is chosen because the default list would not show it: its status is 5. Seeing it
// alone proves that the keys given by the caller replace the default filter.
TEST_F(NotaFiscal, OpenedWithCompanySeriesAndNumber_ShowsExactlyThatInvoiceThenTheDefaultListAfterAReopen)
{
    semComportamento(52);
    // Filled inside the window's handler and compared after the window has closed. Had the handler
    // not run, the vector would be empty and the last check would fail.
    std::vector<QString> vistas;
    Modals modals;
    modals.expect<TfrmFA_Nota_Fiscal>("TfrmFA_Nota_Fiscal", [&](TfrmFA_Nota_Fiscal &w) {
        vistas.push_back(notas(w).join(QLatin1Char(',')));
        EXPECT_EQ(w.cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Status_Faturamento"))->asInteger(), 5);
        EXPECT_EQ(w.cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Representante"))->asInteger(), 9);
        EXPECT_TRUE(w.btnDados_Cancelamento->isEnabled());
        // The fixture stores this name with two trailing blanks; the window shows it trimmed.
        EXPECT_EQ(w.edtResp_Cancelamento->text(), QStringLiteral("Ana Souza"));
        // The reopening drops the caller's keys and loads the default list, 102, 106 and 107. The
        // current row is then no longer a cancelled invoice, so the cancellation data button must
        // go off again.
        w.Reabrir_Notas_Fiscais(true);
        vistas.push_back(notas(w).join(QLatin1Char(',')));
        EXPECT_FALSE(w.btnDados_Cancelamento->isEnabled());
        w.reject();
    });
    // The registry knows the window by name, so the caller passes the three keys as properties in
    // the setup function and needs no access to the class.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Empresa", 1);
        w.setProperty("ID_Serie", 1);
        w.setProperty("ID_Nota_Fiscal", 104);
    });
    EXPECT_EQ(vistas, std::vector<QString>({QStringLiteral("104"), QStringLiteral("102,106,107")}));
}

// ---- Buttons by the server's status ----

TEST_F(NotaFiscal, StatusChangedOnTheServer_ButtonsFollowItWhenTheRowIsShownAgain)
{
    // The buttons take their state from the status on the server, not from the loaded row. In
    // status 1 the invoice can be finalised but not cancelled; in status 2 it is the reverse.
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    w->cdsFA_Nota_Fiscal.first();
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnCancelar_Anular->isEnabled());
    EXPECT_FALSE(w->btnDados_Cancelamento->isEnabled());
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 2 WHERE ID_Nota_Fiscal = 101;"));
    // Moving off the row and back is what makes the window look at the status again; the UPDATE
    // alone reaches neither the dataset nor the buttons.
    w->cdsFA_Nota_Fiscal.next();
    w->cdsFA_Nota_Fiscal.first();
    // The loaded row must still say 1 for this test to mean anything: it shows that the 2 below
    // and the changed buttons came from the server without the list being reloaded.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Status_Faturamento"))->asInteger(), 1) << "the list row is stale";
    EXPECT_EQ(w->Retornar_Status_Faturamento(), 2);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_TRUE(w->btnCancelar_Anular->isEnabled());
}

// ---- Totals ----

TEST_F(NotaFiscal, TotalsInStatus1_SendTheCommandAndWarnOfMissingTaxCodes_InStatus2NothingIsSent)
{
    session.server.grant({QStringLiteral("FA_Nota_Fiscal")});
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    posicionar(*w, 101);
    // Forgets the commands sent while the window was opening, so that what is recorded from here
    // on comes from the totals call.
    session.server.clearRecords();
    // The warning arises from the fixture's operation, which has no ICMS CST. It does not stop the
    // calculation: the command is still sent and the total stored.
    messages.expect(Information, QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"));
    w->Atualizar_Totais_Nota_Fiscal();
    messages.verify();
    QStringList enviados;
    for (const QString &c : session.server.commandTexts())
        if (c.contains(QStringLiteral("atualizar_totais")))
            enviados << c;
    EXPECT_EQ(enviados, QStringList({QStringLiteral("<atualizar_totais_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie>"
                                                    "<id_nota_fiscal>101</id_nota_fiscal></atualizar_totais_fa_nota_fiscal>")}));
    // Item 1 is 2.5 x 1000 = 2500.00 plus 5 % IPI, 125.00. Item 2 counts its 3 pieces and not its
    // 1.234 TON: 3 x 10.5 = 31.50, with no IPI. The sum is 2656.50, read as 265650 whole cents so
    // that no decimal formatting enters the comparison; ICMS is not added on top.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(ROUND(Valor_Total_NF_Fat * 100) AS INTEGER) FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")),
              QStringLiteral("265650"));

    // Invoice 102 has status 2, where both updates must do nothing. The records are cleared again,
    // or the command sent for 101 would be found by the loop below.
    posicionar(*w, 102);
    session.server.clearRecords();
    w->Atualizar_Totais_Nota_Fiscal();
    w->Atualizar_CFOPs_Nota_Fiscal();
    for (const QString &c : session.server.commandTexts())
        EXPECT_FALSE(c.contains(QStringLiteral("atualizar_"))) << c.toStdString();
}

// ---- Display ----

TEST_F(NotaFiscal, Items_LotPiecesAndOrderLine_PaymentTermAndNoteText)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    posicionar(*w, 101);
    // The lot is the series followed by the number padded to six digits, A and 123 giving A000123.
    // An item without a lot shows an empty text, not zeros.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Item, QStringLiteral("Numero_de_Lote")), QStringList({"A000123", ""}));
    // An item with a piece count shows the pieces and the unit PCS in place of its weight, so item
    // 2 reads 3 PCS and not 1,234 TON. Item 1 has no piece count and keeps 2,5 TON.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Item, QStringLiteral("Quantidade")), QStringList({"2,5", "3"}));
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Item, QStringLiteral("Unidade")), QStringList({"TON", "PCS"}));
    // The order takes six digits and its line two: 123 and 1 become 000123/01.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Item, QStringLiteral("Numero_de_Pedido")), QStringList({"000123/01", ""}));
    // The menu entry follows the current item, so this check relies on the cursor standing on item
    // 1 after the columns have been read.
    EXPECT_TRUE(w->mniImprimir_Etiquetas->isVisible()) << "item 1 has a lot";
    w->cdsFA_Nota_Fiscal_Item.next();
    EXPECT_FALSE(w->mniImprimir_Etiquetas->isVisible()) << "item 2 has none";
    // The average term weights each instalment's days by its percentage: 30 x 50 % + 60 x 50 % =
    // 45 days.
    EXPECT_EQ(w->edtPrazo_Medio_Pagamento->text(), QStringLiteral("45"));
    EXPECT_TRUE(w->edtPrazo_Medio_Pagamento->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblPrazo_Medio_Pagamento->isVisibleTo(w.get()));
    EXPECT_EQ(w->edtCliente->text(), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(w->edtCondicao_Pagamento->text(), QStringLiteral("30/60 DIAS"));
    EXPECT_EQ(w->CNPJ_CPF, QStringLiteral("12345678000195"));
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Texto_NF_Faturamento"))->asString(), QStringLiteral("Entrega conforme pedido."));
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Identificador_Serie"))->asString(), QStringLiteral("1"));

    // Without a payment condition the average term and its label are hidden instead of showing a
    // zero. The items and the text follow the invoice too: 107 has neither, so nothing of 101 may
    // remain.
    posicionar(*w, 107);
    EXPECT_FALSE(w->edtPrazo_Medio_Pagamento->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblDias->isVisibleTo(w.get()));
    EXPECT_TRUE(w->cdsFA_Nota_Fiscal_Item.isEmpty());
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Texto.recordCount(), 0);
}

// The UPDATE sets the same amounts on both items of 101, so each field must show double the value:
// 10.25 x 2 = 20,50, 4 x 2 = 8,00 and 1.5 x 2 = 3,00.
TEST_F(NotaFiscal, NFeTab_SumsTheInterstateICMSOfTheItems_AndShowsTheEmissionType)
{
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_UF_Origem = 10.25, ICMS_Interest_Valor_UF_Destino = 4, "
                                       "ICMS_Interest_Valor_FCP = 1.5 WHERE ID_Nota_Fiscal = 101;"
                                       "UPDATE FA_Nota_Fiscal SET NFE_Tipo_de_Emissao = 2 WHERE ID_Nota_Fiscal = 101;"
                                       "UPDATE FA_Nota_Fiscal SET NFE_Tipo_de_Emissao = 9 WHERE ID_Nota_Fiscal = 107;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    posicionar(*w, 101);
    // The sums are checked with this tab in front. It stays in front for 107 below, so the move to
    // another invoice has to refresh the fields by itself.
    w->pcItens_Texto->setCurrentWidget(w->tbsNFe);
    EXPECT_EQ(w->edtICMS_Interest_UF_Origem->text(), QStringLiteral("20,50"));
    EXPECT_EQ(w->edtICMS_Interest_UF_Destino->text(), QStringLiteral("8,00"));
    EXPECT_EQ(w->edtICMS_Interest_FCP->text(), QStringLiteral("3,00"));
    EXPECT_EQ(w->cmbTipo_de_Emissao->currentText(), QStringLiteral("Contingencia FS"));
    posicionar(*w, 107);
    // An invoice without items gives a formatted zero, not a blank field.
    EXPECT_EQ(w->edtICMS_Interest_UF_Origem->text(), QStringLiteral("0,00"));
    // Emission type 9 matches no entry of the list, so nothing is selected and the choice made for
    // 101 does not linger.
    EXPECT_EQ(w->cmbTipo_de_Emissao->currentIndex(), -1);
}

// The fixture gives the user behaviours 52 and 12 but not 5, so the click ends in the refusal
// message.
TEST_F(NotaFiscal, DeliveryAddress_AsksBehaviour5WithItsMessage)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    posicionar(*w, 101);
    messages.expect(Information, QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
    click(w.get(), "btnEndereco_Entrega");
}

} // namespace

// The opening list grows with the years: the window shows its first packet of rows and takes the
// rest when something needs every invoice.
TEST_F(NotaFiscal, OpeningList_ComesInPackets)
{
    session.main().ID_Representante_Atual = 0;
    // The recursive query counts i from 1 to 600 and adds invoices 1001 to 1600, all in status 2
    // and with representative 0 so that they pass the default filter.
    session.server.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
                                       " INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF,"
                                       " ID_Representante, ID_Status_Faturamento) SELECT 1, 1000 + i, 1, 500, 1, 0, 2 FROM n;"));
    semComportamento(12);
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // The order of these checks matters. Pending rows and the fetched count have to be read first,
    // because recordCount below loads everything that is left. The packet size must stay under the
    // 602 listed rows, or nothing would be pending here.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.packetRecords(), vx::kPacketRecords);
    EXPECT_TRUE(w->cdsFA_Nota_Fiscal.hasPendingRows());
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fetchedRecordCount(), vx::kPacketRecords);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 101);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.recordCount(), 602); // 107 and 101 without representative, the 600 added
    EXPECT_FALSE(w->cdsFA_Nota_Fiscal.hasPendingRows());
    // The list runs by ascending number, from 101 to 1600, so the last row also proves that the
    // final packet has arrived.
    w->cdsFA_Nota_Fiscal.last();
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 1600);
}
