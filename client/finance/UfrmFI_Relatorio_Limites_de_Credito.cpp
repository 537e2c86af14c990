/*
 * Builds two workbooks on credit limits. Each window supplies its own select in Sentenca and
 * writes the rows of cdsFI_DVN in Preencher_Planilha_DVN, over the shared base
 * TfrmFI_Planilha_DVN. Both selects splice in the same two correlated subqueries for the last
 * purchase and the open order, differing only in the expression put in for %1. Both fillers keep
 * one order: title and headings, data from row 4 down, then frame and page setup, since the frame
 * needs the last row written. Select columns, headings and cell numbers are matched by position
 * and have to change together.
 */
#include "client/finance/UfrmFI_Relatorio_Limites_de_Credito.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/widgets/WindowRegistry.h"

namespace {


// Only a trimmed S gives "Sim"; N, a blank or anything else gives "Não".
QString Sim_Nao(const vx::Field *f) { return f->asString().trimmed() == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não"); }

// A purchase date is written only when there is one.
void Data_Compra(vx::XlsxSheet &Planilha, int Linha, int Coluna, const vx::Field *Data, bool Centralizar)
{
    // The date comes from a Max over invoices, which is null when none matches. The cell then
    // stays empty and unformatted rather than showing a zero date.
    if (Data->isNull() || !Data->asDate().isValid())
        return;
    const QString celula = vx::XlsxWorkbook::address(Linha, Coluna);
    // A workbook stores a date as a serial number, so the cell needs its own date format to read
    // as a day.
    Planilha.setNumberFormat(celula, QStringLiteral("dd/mm/yyyy"));
    Planilha.setDate(celula, Data->asDate());
    if (Centralizar)
        Planilha.setAlignment(celula, vx::XlsxAlign::Center);
}

QString Titulo_com_Momento(const QString &Texto)
{
    // The clock is read while the sheet is being filled, so the title tells when the list was
    // made, not when the window was opened.
    return Texto + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), vx::now()) + QStringLiteral(" horas");
}

// The latest outgoing invoice on credit (status 2 or 3, a payment condition) of the third
// parties of the CNPJ root %1, and whether one of them has an open sales order (statuses 1 to 4
// and 9).
const QString kCompra_e_Pedido_da_Raiz =
    QStringLiteral(", (Select Max(N.Data_Emissao_NF_Fat) From FA_Nota_Fiscal N Inner Join PG_Terceiro Y On Y.ID_Terceiro = N.ID_Terceiro"
                   "    Where Substring(Y.CNPJ_CPF, 1, 8) = %1  and N.ID_Status_Faturamento In (2, 3)"
                   "      and N.Nota_Fiscal_de_Entrada = 'N'  and N.ID_Condicao_Pagamento Is Not Null) As Data_Ultima_Compra,"
                   "  Case When Exists (Select 1 From VD_Pedido P Inner Join PG_Terceiro Z On Z.ID_Terceiro = P.ID_Terceiro"
                   "    Where Substring(Z.CNPJ_CPF, 1, 8) = %1  and P.ID_Status_Pedido_Venda In (1, 2, 3, 4, 9))"
                   "  Then 'S' Else 'N' End As Pedido_em_Aberto");

} // namespace

// ---- The limits report ----

TfrmFI_Relatorio_Limites_de_Credito::TfrmFI_Relatorio_Limites_de_Credito(QWidget *owner)
    : TfrmFI_Planilha_DVN(owner, QStringLiteral("frmFI_Relatorio_Limites_de_Credito"), QStringLiteral("Relatório de Limites de Crédito"),
                          QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), vx::systemPath(QString()), kFiltro_Planilha_DVN,
                          QStringLiteral("&Gerar Arquivo"))
{
    // Called in this constructor's body, where the base is already built and virtual calls reach
    // the Sentenca and Preencher_Planilha_DVN of this class; inside the base constructor they
    // would not.
    Terminar_Formulario();
}

QString TfrmFI_Relatorio_Limites_de_Credito::Sentenca() const
{
    // The inner Distinct reduces the third parties to one row per root and set of limits and
    // blocks. Two branches of root 12345678 with the same values give one row; if one has a limit
    // of 500 and the other 1000, the root appears twice. The name is taken from the third party
    // with the lowest ID_Terceiro of the root, so both rows carry the same one. A null limit fails
    // its > 0 test, and one limit above zero is enough to be listed.
    const QString sentenca =
        QStringLiteral("Select T.Raiz_CNPJ,"
                       "  (Select Top 1 X.Razao_Social From PG_Terceiro X Where Substring(X.CNPJ_CPF, 1, 8) = T.Raiz_CNPJ"
                       "    Order By X.ID_Terceiro) As Razao_Social,"
                       "  T.Limite_de_Credito, T.Limite_de_Credito_Diretoria, T.Limite_de_Credito_Seguradora,"
                       "  T.Limite_de_Credito_Seguradora_Negado, T.Bloqueado_Venda, T.Bloqueado_Producao")
        + kCompra_e_Pedido_da_Raiz
        + QStringLiteral("  From (Select Distinct Substring(CNPJ_CPF, 1, 8) As Raiz_CNPJ, Limite_de_Credito, Limite_de_Credito_Diretoria,"
                          "          Limite_de_Credito_Seguradora, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao"
                          "        From PG_Terceiro"
                          "        Where Limite_de_Credito > 0  or Limite_de_Credito_Diretoria > 0  or Limite_de_Credito_Seguradora > 0) T"
                          "  Order By Razao_Social");
    // One arg call replaces every %1, so both subqueries compare with the same root, here a ready
    // column of the derived table T.
    return sentenca.arg(QStringLiteral("T.Raiz_CNPJ"));
}

void TfrmFI_Relatorio_Limites_de_Credito::Preencher_Planilha_DVN(vx::XlsxSheet &Planilha)
{
    TPlanilha_DVN dvn(Planilha, 10);
    using A = vx::XlsxAlign;
    // The 9 matches the number of headings below and the width given to Emoldurar_Dados; a new
    // column has to change all three.
    dvn.Titulo(Titulo_com_Momento(QStringLiteral("Limites de Crédito Terceiros - ")), 9);
    dvn.Cabecalhos({{QStringLiteral("Raiz do CNPJ")},
                    {QStringLiteral("Razão Social do Cliente")},
                    {QStringLiteral("Limite de Crédito")},
                    {QStringLiteral("Limite Diretoria")},
                    {QStringLiteral("Limite Seguradora"), A::Right},
                    {QStringLiteral("Bloqueado Venda"), A::Right},
                    {QStringLiteral("Bloqueado Produção"), A::Right},
                    {QStringLiteral("Data da Última Compra"), A::Right},
                    {QStringLiteral("Pedido em Aberto"), A::Right}});
    vx::ClientDataSet &ds = cdsFI_DVN;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // Data starts at row 4, the row after the title and the headings.
    int linha = 4;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        // Takes the row by value, so it is made again on each pass; created once before the loop
        // it would go on addressing row 4.
        const auto celula = [linha](int coluna) { return vx::XlsxWorkbook::address(linha, coluna); };
        // The text format keeps the leading zeros: a root 00123456 would lose two digits if read
        // as a number.
        Planilha.setNumberFormat(celula(1), QStringLiteral("@"));
        Planilha.setText(celula(1), campo("Raiz_CNPJ")->asString());
        Planilha.setText(celula(2), campo("Razao_Social")->asString().trimmed());
        dvn.Valor(linha, 3, campo("Limite_de_Credito")->asDecimal());
        dvn.Valor(linha, 4, campo("Limite_de_Credito_Diretoria")->asDecimal());
        dvn.Valor(linha, 5, campo("Limite_de_Credito_Seguradora")->asDecimal());
        Planilha.setText(celula(6), Sim_Nao(campo("Bloqueado_Venda")));
        Planilha.setText(celula(7), Sim_Nao(campo("Bloqueado_Producao")));
        Data_Compra(Planilha, linha, 8, campo("Data_Ultima_Compra"), true);
        Planilha.setText(celula(9), Sim_Nao(campo("Pedido_em_Aberto")));
        // Centres the three yes/no columns; column 8 is centred by Data_Compra, and only when it
        // has a date.
        for (int coluna : {6, 7, 9})
            Planilha.setAlignment(celula(coluna), A::Center);
    }
    // The loop leaves linha one past the last row written: three records fill rows 4 to 6 and end
    // with 7, so the frame goes to 6. Without records it gets 3, the row above the data.
    dvn.Emoldurar_Dados(linha - 1, 9);
    dvn.Configurar_Pagina();
}

// ---- The insurer's list ----

TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora::TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora(QWidget *owner)
    : TfrmFI_Planilha_DVN(owner, QStringLiteral("frmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora"),
                          QStringLiteral("CYCRED - Terceiros com Limite de Crédito - Seguradora"), QStringLiteral("SFA"),
                          QStringLiteral("dspExtrato_de_Comissoes"), vx::systemPath(QStringLiteral("DVN")), kFiltro_Planilha_DVN,
                          QStringLiteral("&Gerar Arquivo"))
{
    Terminar_Formulario();
}

QString TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora::Sentenca() const
{
    // Here each CNPJ/CPF has its own row. The Group By holds every plain column and no total is
    // taken, so it only removes repeated rows. The inner joins drop a third party whose company or
    // company group is not found.
    const QString sentenca =
        QStringLiteral("Select T.Nome_Fantasia, T.Razao_Social, T.CNPJ_CPF, G.Descricao_Empresa_Grupo, T.Limite_de_Credito_Seguradora")
        + kCompra_e_Pedido_da_Raiz
        + QStringLiteral("  From PG_Terceiro T"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
                          "  Inner Join PG_Empresa_Grupo G On G.ID_Empresa_Grupo = E.ID_Empresa_Grupo"
                          "  Where T.Limite_de_Credito_Seguradora > 0"
                          "  Group By T.Nome_Fantasia, T.Razao_Social, T.CNPJ_CPF, G.Descricao_Empresa_Grupo, T.Limite_de_Credito_Seguradora"
                          "  Order By T.Nome_Fantasia, T.Razao_Social, T.CNPJ_CPF, G.Descricao_Empresa_Grupo, T.Limite_de_Credito_Seguradora");
    // The root is cut from T.CNPJ_CPF, which the subqueries may refer to because it is in the
    // Group By. Purchase and order are therefore searched over the whole root: two branches of
    // 12345678 show the same date and the same flag, even if only one of them bought.
    return sentenca.arg(QStringLiteral("Substring(T.CNPJ_CPF, 1, 8)"));
}

void TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora::Preencher_Planilha_DVN(vx::XlsxSheet &Planilha)
{
    TPlanilha_DVN dvn(Planilha, 10);
    using A = vx::XlsxAlign;
    // The 7 is the column count, used again for the frame at the end.
    dvn.Titulo(Titulo_com_Momento(QStringLiteral("Terceiros_com_Limite de Crédito de Seguradora - ")), 7);
    dvn.Cabecalhos({{QStringLiteral("Nome Fantasia")},
                    {QStringLiteral("Razão Social do Cliente")},
                    {QStringLiteral("CNPJ/CPF")},
                    {QStringLiteral("Descricao_Empresa_Grupo")},
                    {QStringLiteral("Limite Crédito Seguradora"), A::Right},
                    {QStringLiteral("Data da Última Compra"), A::Right},
                    {QStringLiteral("Pedido em Aberto"), A::Right}});
    // Leading zeros of the CNPJ/CPF stay: its column is text.
    Planilha.setNumberFormat(QStringLiteral("C4:C6000"), QStringLiteral("@"));
    vx::ClientDataSet &ds = cdsFI_DVN;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    int linha = 4;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        const auto celula = [linha](int coluna) { return vx::XlsxWorkbook::address(linha, coluna); };
        Planilha.setText(celula(1), campo("Nome_Fantasia")->asString().trimmed());
        Planilha.setText(celula(2), campo("Razao_Social")->asString().trimmed());
        Planilha.setText(celula(3), campo("CNPJ_CPF")->asString());
        Planilha.setText(celula(4), campo("Descricao_Empresa_Grupo")->asString());
        dvn.Valor(linha, 5, campo("Limite_de_Credito_Seguradora")->asDecimal());
        // Not centred, unlike the same date in the limits report.
        Data_Compra(Planilha, linha, 6, campo("Data_Ultima_Compra"), false);
        // The flag is written as the select gives it, S or N, whereas the limits report turns it
        // into "Sim" or "Não".
        Planilha.setText(celula(7), campo("Pedido_em_Aberto")->asString().trimmed());
    }
    // As in the limits report, linha is already one past the last row written.
    dvn.Emoldurar_Dados(linha - 1, 7);
    dvn.Configurar_Pagina();
}

void registerWindows_UfrmFI_Relatorio_Limites_de_Credito()
{
    vx::registerWindow<TfrmFI_Relatorio_Limites_de_Credito>(QStringLiteral("TfrmFI_Relatorio_Limites_de_Credito"));
    vx::registerWindow<TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora>(QStringLiteral("TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora"));
}
