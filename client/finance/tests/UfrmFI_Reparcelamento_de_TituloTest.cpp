// The re-parcelling of a title: the even split at cents whose leftover cent the user places, the
// refusals before anything is sent, the alteration of the title into the first instalment and
// the new parcels after the highest active one, interest and fine kept on the altered title, and
// a refused instalment stopping the ones after it.

#include "client/finance/UfrmFI_Reparcelamento_de_Titulo.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"

#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// The user (1) is a finance supervisor (99) without the title register's own behaviours. Title
// 20 is 00001234/01 of Forjaria (7): 100,00 due 05/04/2024 with interest 5,00 and fine 2,00, in
// the receivables' wallet.
const char *const kReparcelamento = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 99, 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (7, 1, 'Forjaria Alfa Ltda', 'Forjaria');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber');
INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 10);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo,
  Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo, Nao_Transferir_para_Banco) VALUES
  (20, 1, 1, 7, 7, '00001234', '01', '1', 1234, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 100, 100, 5, 5, 2, 2, 0, '', 1, 2, 'Pedido 9', 'N');
)";

// Each test runs on a session seeded with the script above. It opens the window on title 20 with
// janela(), fills the grid with calcular() and parcela(), and clicks confirm. The outcome is then
// read from the commands the session recorded or from the server's tables. Expected messages are
// queued before the click that raises them, and verify() follows that click, so a new step must
// keep this order.
class Reparcelamento : public RegistroTeste {
protected:
    // The 99 here is the behaviour the script gives user 1 in CA_Entidade_Comportamento, so the
    // two change together.
    Reparcelamento() : RegistroTeste(QString::fromUtf8(kReparcelamento)) { session.server.grant({QStringLiteral("FI_Titulo")}, {99}); }

    // The caller owns the window, and the unique_ptr destroys it at the end of the test body or
    // block, before the fixture and its session go.
    std::unique_ptr<TfrmFI_Reparcelamento_de_Titulo> janela()
    {
        auto w = std::make_unique<TfrmFI_Reparcelamento_de_Titulo>(&session.main());
        // The id is set before the window is shown because the tests read the title's number,
        // value and customer right after opening, with no other step in between.
        w->setProperty("ID_Titulo", 20);
        showWindow(w.get());
        return w;
    }

    // An empty string leaves the count blank, which is how the first refusal is provoked. No
    // message is queued here, so a caller that expects one must queue it before the call.
    void calcular(TfrmFI_Reparcelamento_de_Titulo &w, const QString &parcelas)
    {
        replaceText(w.edtNumero_de_Parcelas, parcelas);
        click(w.btnNumero_de_Parcelas);
    }

    // The row's value and due date typed in the grid.
    void parcela(TfrmFI_Reparcelamento_de_Titulo &w, int linha, const QString &valor, const QString &vencimento)
    {
        // The row is selected first because typeInCell is given only a column and so types in the
        // current row.
        selectRow(w.dbgReparcelamento, linha);
        // An empty argument leaves its cell alone: parcela(w, 0, "33,34", "") changes the value
        // and keeps the date, while an empty value keeps the share worked out by the split.
        if (!valor.isEmpty())
            typeInCell(w.dbgReparcelamento, QStringLiteral("Titulo_Valor_Reparcelado"), valor);
        if (!vencimento.isEmpty())
            typeInCell(w.dbgReparcelamento, QStringLiteral("Data_Vencimento_Parcela"), vencimento);
    }

    // The new parcels carry the time of inclusion, so the clock is held at 05/03/2024 10:15:00 for
    // the command texts to be compared whole.
    FixedClock relogio{QDateTime(QDate(2024, 3, 5), QTime(10, 15))};
};

} // namespace

// The refusals are cured one at a time, which also fixes the order of the checks: number of
// parcels, sum, due dates, and only then the question.
TEST_F(Reparcelamento, EvenSplitLeavesTheCentToTheUser_RefusalsSendNothing)
{
    auto w = janela();
    // The number and the parcel are separate columns, '00001234' and '01', joined here with a
    // slash.
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("00001234/01"));
    EXPECT_EQ(w->edtValor_Titulo_a_Reparcelar->text().trimmed(), QStringLiteral("100,00"));
    EXPECT_EQ(w->edtTerceiro->text(), QStringLiteral("Forjaria Alfa Ltda"));
    // There is nothing to confirm until a split has filled the grid; the same button is checked
    // again after the calculation.
    EXPECT_FALSE(w->btnConfirmar_Reparcelamento->isEnabled());

    // A blank count and a count that is too small get different messages. One parcel is refused
    // here and two are accepted in the last test, so the minimum is two.
    messages.expect(Information, QStringLiteral("Necessário Informar a Quantidade de Parcelas"));
    calcular(*w, QString());
    messages.verify();
    messages.expect(Information, QStringLiteral("Quantidade Mínima de Parcelas não Permitida"));
    calcular(*w, QStringLiteral("1"));
    messages.verify();

    // 100,00 / 3 is 33,333..., cut to 33,33 on each row. Three times 33,33 is 99,99, so one cent
    // is left over and is not placed on any row.
    calcular(*w, QStringLiteral("3"));
    // An ASSERT, since the loop below reads rows 0 to 2.
    ASSERT_EQ(w->RxMDReparcelamento_de_Titulos.recordCount(), 3);
    EXPECT_EQ(coluna(w->RxMDReparcelamento_de_Titulos, QStringLiteral("FI_Parcela_Titulo")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->dbgReparcelamento->textAt(i, QStringLiteral("Titulo_Valor_Reparcelado")), QStringLiteral("33,33"));
    EXPECT_EQ(w->lblSomatoria_das_Parcelas->text(), QStringLiteral("99,99"));
    EXPECT_TRUE(w->btnConfirmar_Reparcelamento->isEnabled());

    // The difference is the title's value less the sum of the rows, 100,00 - 99,99 = 0,01. The \r
    // is part of the text compared.
    messages.expect(Information, QStringLiteral("Somatória das Parcelas Diferente do Valor do Título.\rDiferença Atual R$ 0,01"));
    click(w->btnConfirmar_Reparcelamento);
    messages.verify();

    // The spare cent goes on the first row: 33,34 + 33,33 + 33,33 = 100,00. The date stays blank
    // so that the next refusal can be reached.
    parcela(*w, 0, QStringLiteral("33,34"), QString());
    selectRow(w->dbgReparcelamento, 1);
    EXPECT_EQ(w->lblSomatoria_das_Parcelas->text(), QStringLiteral("100,00")) << "summed once the user leaves the row";
    // The sum now matches, so the click gets as far as the due dates, and no row has one yet.
    messages.expect(Information, QStringLiteral("Obrigatório Informar Todas as Datas de Vencimento das Parcelas!"));
    click(w->btnConfirmar_Reparcelamento);
    messages.verify();
    // The rows get 01/05/2024 and 02/05/2024, and the third stays blank: one missing date is
    // enough for the same refusal.
    for (int i = 0; i < 2; ++i)
        parcela(*w, i, QString(), QStringLiteral("0%1/05/2024").arg(i + 1));
    messages.expect(Information, QStringLiteral("Obrigatório Informar Todas as Datas de Vencimento das Parcelas!"));
    click(w->btnConfirmar_Reparcelamento);
    messages.verify();
    parcela(*w, 2, QString(), QStringLiteral("03/05/2024"));
    // Leaves the third row, so that its date is no longer being edited when the append below
    // begins.
    selectRow(w->dbgReparcelamento, 0);
    // A new row in the grid takes the title's number.
    w->RxMDReparcelamento_de_Titulos.append();
    EXPECT_EQ(w->RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("FI_Numero_Titulo"))->asString(), QStringLiteral("00001234"));
    // The extra row has no value or due date. Left in the grid, it would stop the confirmation
    // below at the date check instead of reaching the question.
    w->RxMDReparcelamento_de_Titulos.cancel();

    messages.expect(Confirmation, QStringLiteral("Confirma o Reparcelamento do Título?"), vx::Answer::No);
    click(w->btnConfirmar_Reparcelamento);
    messages.verify();
    EXPECT_TRUE(w->isVisible()) << "No leaves the window open";
    // The record of commands covers the whole session, so an empty list speaks for the earlier
    // refused clicks as well as for the answer No.
    EXPECT_TRUE(Comandos_Enviados(session, "update_fi_titulo").isEmpty());
}

// Follows one confirmed split of three from the grid to the server. Row one alters title 20 and
// the other rows include new titles, so the two kinds of command are compared field by field and
// the stored result afterwards.
TEST_F(Reparcelamento, TheTitleBecomesTheFirstInstalment_TheOthersFollowTheHighestParcel)
{
    auto w = janela();
    calcular(*w, QStringLiteral("3"));
    // The first row keeps the title's own due date and takes the spare cent; the other two only
    // need dates, as their 33,33 is already right.
    parcela(*w, 0, QStringLiteral("33,34"), QStringLiteral("05/04/2024"));
    parcela(*w, 1, QString(), QStringLiteral("05/05/2024"));
    parcela(*w, 2, QString(), QStringLiteral("05/06/2024"));
    messages.expect(Confirmation, QStringLiteral("Confirma o Reparcelamento do Título?"), vx::Answer::Yes);
    click(w->btnConfirmar_Reparcelamento);
    messages.verify();
    EXPECT_FALSE(w->isVisible());

    const QStringList enviados = Comandos_Enviados(session, "update_fi_titulo");
    // One command for each row, in the order of the grid. An ASSERT, because the list is indexed
    // below.
    ASSERT_EQ(enviados.size(), 3);
    // The alteration names the title by id_titulo and carries no number or parcel. The reason goes
    // in motivo_ultima_alteracao, so the title's own remark, Pedido 9, survives. Value and balance
    // both drop to 33,34, while interest 5 and fine 2 stay whole.
    EXPECT_EQ(enviados[0],
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r<update_fi_titulo><id_movimento>0</id_movimento>"
                             "<id_titulo>20</id_titulo><id_empresa>1</id_empresa><id_tipo_movimento>2</id_tipo_movimento>"
                             "<id_status_titulo>1</id_status_titulo><id_tipo_movimento_item>3</id_tipo_movimento_item>"
                             "<id_resp_alteracao>1</id_resp_alteracao><motivo_ultima_alteracao>Reparcelamento do Título 00001234/01"
                             "</motivo_ultima_alteracao><id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta>"
                             "<id_conta>2</id_conta><id_resp_inclusao>1</id_resp_inclusao><id_terceiro>7</id_terceiro>"
                             "<id_terceiro_cobranca>7</id_terceiro_cobranca><serie_documento>1</serie_documento>"
                             "<numero_documento>1234</numero_documento><data_emissao>01/03/2024</data_emissao>"
                             "<data_vencimento>05/04/2024</data_vencimento><observacao_titulo>Pedido 9</observacao_titulo><numero_bancario></numero_bancario>"
                             "<id_troca>0</id_troca><titulo_valor>33,34</titulo_valor><titulo_saldo>33,34</titulo_saldo>"
                             "<juros_valor>5</juros_valor><multa_valor>2</multa_valor><juros_saldo>5</juros_saldo><multa_saldo>2</multa_saldo>"
                             "<abatimento_valor>0</abatimento_valor></update_fi_titulo>"))
        << enviados[0].toStdString();
    // The inclusion has no id_titulo; it gives the number, the new parcel 02 and the time of
    // inclusion instead. Here the reason is written as the remark. Interest and fine are zero,
    // since the altered title already carries them in full and copying them would charge them
    // again on each parcel.
    EXPECT_EQ(enviados[1],
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r<update_fi_titulo><id_movimento>0</id_movimento>"
                             "<id_empresa>1</id_empresa><id_tipo_movimento>1</id_tipo_movimento><id_status_titulo>1</id_status_titulo>"
                             "<id_tipo_movimento_item>2</id_tipo_movimento_item><fi_numero_titulo>00001234</fi_numero_titulo>"
                             "<fi_parcela_titulo>02</fi_parcela_titulo><data_inclusao>05/03/2024 10:15:00</data_inclusao>"
                             "<id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"
                             "<id_resp_inclusao>1</id_resp_inclusao><id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca>"
                             "<serie_documento>1</serie_documento><numero_documento>1234</numero_documento><data_emissao>01/03/2024</data_emissao>"
                             "<data_vencimento>05/05/2024</data_vencimento><observacao_titulo>Reparcelamento do Título 00001234/01"
                             "</observacao_titulo><numero_bancario></numero_bancario><id_troca>0</id_troca><titulo_valor>33,33</titulo_valor>"
                             "<titulo_saldo>33,33</titulo_saldo><juros_valor>0</juros_valor><multa_valor>0</multa_valor>"
                             "<juros_saldo>0</juros_saldo><multa_saldo>0</multa_saldo><abatimento_valor>0</abatimento_valor></update_fi_titulo>"))
        << enviados[1].toStdString();
    // Amounts are compared in cents: 3334 + 3333 + 3333 = 10000, the 100,00 of the start. This is
    // also where the third command is checked, by its effect, as parcel 03 under id 22; its text
    // is not compared above.
    EXPECT_EQ(servidor(QStringLiteral("SELECT group_concat(L, ';') FROM (SELECT ID_Titulo || '|' || FI_Parcela_Titulo || '|' ||"
                                      " CAST(Titulo_Valor * 100 AS INTEGER) || '|' || CAST(Titulo_Saldo * 100 AS INTEGER) || '|' ||"
                                      " CAST(Juros_Saldo * 100 AS INTEGER) || '|' || substr(Data_Vencimento, 1, 10) AS L"
                                      " FROM FI_Titulo ORDER BY FI_Parcela_Titulo)")),
              QStringLiteral("20|01|3334|3334|500|2024-04-05;21|02|3333|3333|0|2024-05-05;22|03|3333|3333|0|2024-06-05"));
}

// The two halves build on each other: the first leaves title 20 worth 50,00 and creates parcel 06,
// and the second splits that 50,00 again.
TEST_F(Reparcelamento, WithActiveParcelsUpToFive_TheNewOneIsSix_ARefusedInstalmentStopsTheRest)
{
    // Parcels 02 and 05 leave a gap on purpose. Counting the active parcels would give 04 and
    // filling the gap would give 03, so only the highest parcel plus one gives 06.
    session.server.exec(QStringLiteral(
        "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,"
        " Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES"
        " (32, 1, 1, 7, 7, '00001234', '02', 1234, '2024-03-01', '2024-05-05', 1, 10, 10, 1, 2),"
        " (35, 1, 1, 7, 7, '00001234', '05', 1234, '2024-03-01', '2024-08-05', 1, 10, 10, 1, 2);"));
    {
        // The block destroys this window before the second one is opened on the altered title.
        auto w = janela();
        // 100,00 / 2 is exactly 50,00, so the dates are all that has to be typed.
        calcular(*w, QStringLiteral("2"));
        parcela(*w, 0, QString(), QStringLiteral("05/04/2024"));
        parcela(*w, 1, QString(), QStringLiteral("05/05/2024"));
        messages.expect(Confirmation, QStringLiteral("Confirma o Reparcelamento do Título?"), vx::Answer::Yes);
        click(w->btnConfirmar_Reparcelamento);
        messages.verify();
    }
    // 35 is the highest id inserted so far, so the condition picks only what the window included.
    EXPECT_EQ(servidor(QStringLiteral("SELECT FI_Parcela_Titulo || '|' || CAST(Titulo_Valor * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo > 35")),
              QStringLiteral("06|5000"));

    // Parcel 07 already exists cancelled, which the highest active parcel does not see: its
    // inclusion is refused and the parcel after it is not sent.
    session.server.exec(QStringLiteral(
        "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,"
        " Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES"
        " (50, 1, 1, 7, 7, '00001234', '07', 1234, '2024-03-01', '2024-05-05', 2, 10, 0, 1, 2);"));
    // The commands of the first half are still in the record, so the second half is measured from
    // this count.
    const qsizetype antes = Comandos_Enviados(session, "update_fi_titulo").size();
    {
        auto w = janela();
        calcular(*w, QStringLiteral("3"));
        // The title is now worth 50,00, and 50,00 / 3 does not come out even at cents. The values
        // are typed to add up: 16,66 + 16,67 + 16,67 = 50,00.
        parcela(*w, 0, QStringLiteral("16,66"), QStringLiteral("05/04/2024"));
        parcela(*w, 1, QStringLiteral("16,67"), QStringLiteral("05/05/2024"));
        parcela(*w, 2, QStringLiteral("16,67"), QStringLiteral("05/06/2024"));
        // One click raises both messages: the question, then the refusal of the second row's
        // command.
        messages.expect(Confirmation, QStringLiteral("Confirma o Reparcelamento do Título?"), vx::Answer::Yes)
            .expect(Information, QStringLiteral("Título já existe!"));
        click(w->btnConfirmar_Reparcelamento);
        messages.verify();
        // The window closes even though an instalment was refused, unlike the answer No, which
        // keeps it open.
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(Comandos_Enviados(session, "update_fi_titulo").size(), antes + 2) << "the alteration and the refused parcel 07 only";
    // 08 is the number the third row would have taken after 07.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE FI_Parcela_Titulo = '08'")), QStringLiteral("0"));
}
