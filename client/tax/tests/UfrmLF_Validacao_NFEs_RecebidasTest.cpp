// The validation of received NF-e: the span's checks before anything is sent, the command, the
// listed receipts (an unknown one skipped), the status line of the states' services, and the
// receipt opened from its row.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Validacao_NFEs_Recebidas.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/StringGrid.h"

#include <QLabel>

using namespace vx::test;

namespace {

// Company 1's receipts 12 (from MG) and 15 (from SP), whose keys the stand-in marks not active,
// entered in March 2026; the service of MG is out of operation.
const QString kNFesRecebidas = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux', 'Matriz');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (55, 31, 'MG', 'Minas Gerais');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado) VALUES
  (10, 1, 'Aços Paulista Ltda', 'Aços Paulista', 55, 35), (11, 1, 'Usinas Mineiras SA', 'Usimineira', 55, 31);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, Data_Entrada_NF_Receb,
  Chave_Acesso_NFE_Recebimento) VALUES (12, 1, 11, 4501, '2026-03-02', '2026-03-03 09:00:00', 'K12'),
  (15, 1, 10, 4502, '2026-03-05', '2026-03-06 10:00:00', 'K15');
INSERT INTO VX_NFe_Recebida_Situacao (Chave_Acesso, Ativa) VALUES ('K12', 'N'), ('K15', 'N');
INSERT INTO VX_SEFAZ_Fora_de_Operacao (Sigla_Estado) VALUES ('MG');
)");

// The window is opened once in the constructor and kept in w, so the steps of a test build on each
// other's dates, grid and status line.
class NFesRecebidas : public RegistroTeste {
protected:
    NFesRecebidas() : RegistroTeste(kNFesRecebidas)
    {
        // The right is granted before the window is opened, in that order.
        session.server.grant({QStringLiteral("LF_Validacao_NFEs_Recebidas")});
        w = abrir<TfrmLF_Validacao_NFEs_Recebidas>();
    }

    void periodo(const QDate &inicial, const QDate &final_)
    {
        w->edtData_Inicial->setDate(inicial);
        w->edtData_Final->setDate(final_);
    }

    // The texts of the validation commands sent so far, oldest runs included; an empty list means
    // that no click got past the checks of the dates.
    QStringList enviados() { return session.server.commandTexts(QStringLiteral("validar_nfes_recebidas")); }

    std::unique_ptr<TfrmLF_Validacao_NFEs_Recebidas> w;
};

} // namespace

TEST_F(NFesRecebidas, TheSpan_TenDaysAtMostAndInOrder_IsCheckedBeforeAnythingIsSent)
{
    // From 1 to 12 March is a difference of 11 days, one too many. From 11 back to 1 March the
    // difference is negative, so the span passes and the order is what gets refused.
    const struct {
        QDate inicial, final_;
        const char *mensagem;
    } casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 12), "O intervalo entre as Datas não pode ser maior que 10 dias!"},
        {QDate(2026, 3, 11), QDate(2026, 3, 1), "Favor informar um Intervalo entre Datas Válido!"},
        // The span's test comes first: an empty initial date with a final one.
        {QDate(), QDate(2026, 3, 11), "O intervalo entre as Datas não pode ser maior que 10 dias!"},
        {QDate(2026, 3, 1), QDate(), "Favor informar um Intervalo entre Datas Válido!"},
    };
    // All cases use the same window, and each one is verified before the next sets its dates, so a
    // missing message is reported under its own trace.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        periodo(c.inicial, c.final_);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnProcessar");
        messages.verify();
    }
    EXPECT_TRUE(enviados().isEmpty());

    // Ten days, eleven calendar days, are taken.
    periodo(QDate(2026, 3, 1), QDate(2026, 3, 11));
    // The difference is exactly 10 days, the largest one accepted. The list holds this single
    // command, which again shows that the four refused clicks sent nothing.
    click(w.get(), "btnProcessar");
    EXPECT_EQ(enviados(), QStringList({"<validar_nfes_recebidas><id_empresa>1</id_empresa><data_inicial>01/03/2026</data_inicial>"
                                       "<data_final>11/03/2026</data_final></validar_nfes_recebidas>"}));
}

TEST_F(NFesRecebidas, TheListedReceipts_FillTheGridInOrder_AndTheStatusLineNamesTheStates)
{
    // Row 0 is the heading, present before any processing, so the receipts start at row 1.
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowTexts(0), QStringList({"AR", "Nota Fiscal", "Dt. Emissão", "Fornecedor"}));
    EXPECT_FALSE(w->shCor_Retorno_Atividade_SEFAZ->isVisible());
    EXPECT_EQ(w->lblOperacao_SEFAZ->text(), "Se alguma SEFAZ estiver fora de Operação, repetir a Consulta mais tarde!");

    periodo(QDate(2026, 3, 1), QDate(2026, 3, 11));
    // Typed without separators, the digits stand for 11/03/2026, the date just set, so the span
    // itself does not change.
    replaceText(w->edtData_Final, "11032026");
    click(w.get(), "btnProcessar");
    // The heading plus receipts 12 and 15.
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowCount(), 3);
    // The columns come from the receipt and its supplier: the date is that of issue, 02/03, not of
    // entry, 03/03, and the supplier appears by the trade name "Usimineira", not as "Usinas
    // Mineiras SA".
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowTexts(1), QStringList({"12", "4501", "02/03/2026", "Usimineira"}));
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowTexts(2), QStringList({"15", "4502", "05/03/2026", "Aços Paulista"}));
    EXPECT_TRUE(w->shCor_Retorno_Atividade_SEFAZ->isVisible());
    EXPECT_EQ(w->shCor_Retorno_Atividade_SEFAZ->Cor(), QColor(Qt::red));
    EXPECT_EQ(w->lblOperacao_SEFAZ->text(), "\"SEFAZ\" MG fora de Operação");

    // Entering a date box sets the line back.
    replaceText(w->edtData_Inicial, "01032026");
    // The outcome belongs to the dates it was obtained for: once a date box is entered, the
    // coloured shape hides and the opening advice returns.
    EXPECT_FALSE(w->shCor_Retorno_Atividade_SEFAZ->isVisible());
    EXPECT_EQ(w->lblOperacao_SEFAZ->text(), "Se alguma SEFAZ estiver fora de Operação, repetir a Consulta mais tarde!");

    // A reply naming a receipt that does not exist, and every service answering.
    session.server.reply(QStringLiteral("SLF"), QStringLiteral("validar_nfes_recebidas"),
                         QStringLiteral("<validar_nfes_recebidas><ars_com_nfes_nao_ativas>99 , 15</ars_com_nfes_nao_ativas>"
                                        "<estado_fora_de_operacao></estado_fora_de_operacao></validar_nfes_recebidas>"));
    // The prepared reply lists "99 , 15" with blanks around the comma, so the numbers must be read
    // with the blanks ignored. No receipt 99 exists in the fixture.
    click(w.get(), "btnProcessar");
    // The grid shrinks from three rows to two: the earlier result is replaced, and the skipped 99
    // leaves no blank row, so 15 moves up to row 1.
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowCount(), 2);
    EXPECT_EQ(w->stgNFes_Nao_Ativas->rowTexts(1), QStringList({"15", "4502", "05/03/2026", "Aços Paulista"}));
    // The empty state element in the reply means that no service is down, which turns the shape
    // from red to green.
    EXPECT_EQ(w->shCor_Retorno_Atividade_SEFAZ->Cor(), QColor(Qt::green));
    EXPECT_EQ(w->lblOperacao_SEFAZ->text(), "Todas \"SEFAZ\" responderam à Solicitação");
}

TEST_F(NFesRecebidas, ADoubleClick_OpensTheRowsReceipt_TheEmptyRowOpensNothing)
{
    {
        // No window is announced here: before processing, row 1 exists but holds no receipt. The
        // inner block ends this object before the one below is made.
        Modals nenhuma;
        w->stgNFes_Nao_Ativas->setCurrentCell(1, 0);
        w->stgNFes_Nao_AtivasDblClick();
    }
    periodo(QDate(2026, 3, 1), QDate(2026, 3, 11));
    click(w.get(), "btnProcessar");
    // Row 2 is receipt 15. The current column is 1, which shows invoice 4502, so the 15 expected
    // below can only come from the row's first column and not from the selected cell.
    w->stgNFes_Nao_Ativas->setCurrentCell(2, 1);
    int aberto = 0;
    Modals modals;
    // The handler is set up before the double click because a modal window holds the caller until
    // it closes: it takes the receipt number passed in the property and then closes the window.
    modals.expect("TfrmCO_Recebimento", [&](QWidget &r) {
        aberto = vx::takeProperty(&r, "ID_Numero_AR_a_Retornar").toInt();
        r.close();
    });
    w->stgNFes_Nao_AtivasDblClick();
    // aberto starts at 0, so a window that never opened would fail here too.
    EXPECT_EQ(aberto, 15);
}
