/*
 * Writes block E of the EFD file for one company and month: the company's own ICMS assessment, the
 * rate difference by state, and IPI. Bloco_E_EFD::Escrever sets the order of the records, and each
 * section builds its SQL, opens it in one of three member datasets and turns the rows into
 * records. The datasets are shared between the sections: cdsFA_Nota_Fiscal_Imposto holds the
 * current assessment, cdsLF_Apuracao a state's adjustments, and cdsFA_Nota_Fiscal_Item the
 * looked-up documents and the payments of other states. Reopening one replaces its rows, so values
 * still needed must be read first.
 */
#include "client/tax/Bloco_E_EFD.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"

#include <algorithm>

namespace {

// These helpers read the row the dataset stands on at the call, so a value needed after a move or
// a reopening has to be kept in a variable.
vx::Decimal Valor(const vx::ClientDataSet &D, const char *Campo) { return D.fieldByName(QString::fromLatin1(Campo))->asDecimal(); }
QString Texto(const vx::ClientDataSet &D, const char *Campo) { return D.fieldByName(QString::fromLatin1(Campo))->asString(); }
qint64 Inteiro(const vx::ClientDataSet &D, const char *Campo) { return D.fieldByName(QString::fromLatin1(Campo))->asInteger(); }
// Gives the amount as text for a record field; use Valor where the amount still enters a sum or a
// comparison.
QString Quantia(const vx::ClientDataSet &D, const char *Campo) { return Arquivo_SPED::Valor(Valor(D, Campo)); }

// The assessments of a type for the month, with their item sums by type; %1 company, %2 year,
// %3 month, %4 type. Ordered by state for the rate difference's one row per state.
const char *const kApuracoes =
    "Select A.ID_LF_Apuracao, A.ID_Pais, A.Codigo_Estado, E.Sigla_Estado, A.Codigo_Receita_Obrigacao_ICMS, A.Codigo_Receita_Obrigacao_FCP,"
    " IsNull(A.Saidas_no_Periodo, 0) as Saidas_no_Periodo, IsNull(A.Total_Debitos_FCP, 0) as Total_Debitos_FCP,"
    " IsNull(A.Entradas_no_Periodo, 0) as Entradas_no_Periodo, IsNull(A.Total_Creditos_FCP, 0) as Total_Creditos_FCP,"
    " IsNull(A.Saldo_Credor_Periodo_Anterior, 0) as Saldo_Credor_Periodo_Anterior, IsNull(A.Saldo_Devedor, 0) as Saldo_Devedor,"
    " IsNull(A.Imposto_a_Recolher, 0) as Imposto_a_Recolher, IsNull(A.Saldo_Credor, 0) as Saldo_Credor,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 1), 0) as Itens_1,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 2), 0) as Itens_2,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 3), 0) as Itens_3,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 4), 0) as Itens_4,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 5), 0) as Itens_5,"
    " IsNull((Select Sum(I.Valor_Apuracao_Item) From LF_Apuracao_Item I Where I.ID_LF_Apuracao = A.ID_LF_Apuracao and I.ID_Tipo_Apuracao_Item = 6), 0) as Itens_6"
    "  From LF_Apuracao A  Left Join PG_Estado E On E.ID_Pais = A.ID_Pais and E.Codigo_Estado = A.Codigo_Estado"
    "  Where A.ID_Empresa = %1   and A.Ano = %2   and A.Mes = %3   and A.ID_Tipo_Apuracao = %4"
    "  Order by E.Sigla_Estado, A.ID_LF_Apuracao";

// The adjustment items of one assessment (%1), in their order.
const char *const kAjustes =
    "Select I.ID_LF_Apuracao_Item, I.ID_Tipo_Apuracao_Item, I.Descricao_Apuracao_Item as DESCR_COMPL_AJ, I.Valor_Apuracao_Item as VL_AJ_APUR,"
    " I.Codigo_de_Ajuste_Lancto, I.ID_Recebimento, I.ID_Serie, I.ID_Nota_Fiscal, I.Filial_ID_Empresa, I.Filial_ID_Serie,"
    " I.Filial_ID_Nota_Fiscal, I.InfAdic_Numero_Doc_Arrecadacao, I.InfAdic_Numero_Processo, I.InfAdic_Indicador_de_Origem,"
    " I.InfAdic_Descricao_Resumida, I.InfAdic_Descricao_Complementar"
    "  From LF_Apuracao_Item I  Where I.ID_LF_Apuracao = %1  Order by I.ID_LF_Apuracao_Item";

// The document an adjustment names: %1 the participant's code, %2 the company, then the keys.
const char *const kNota_Fiscal =
    "Select %1 as COD_PART, S.Codigo_do_Modelo as COD_MOD, R.Identificador_Serie as SER, N.ID_Nota_Fiscal as NUM_DOC,"
    " N.Data_Emissao_NF_Fat as DT_DOC, N.Chave_Acesso_NFE"
    "  From FA_Nota_Fiscal N  Left Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro  Left Join PG_Especie S On S.ID_Especie = N.ID_Especie"
    "  Left Join PG_Serie R On R.ID_Empresa = N.ID_Empresa and R.ID_Serie = N.ID_Serie"
    "  Where N.ID_Empresa = %2   and N.ID_Serie = %3   and N.ID_Nota_Fiscal = %4";
// Gives the same column names as kNota_Fiscal, so Escrever_Ajustes can read either result with the
// same code. The access key is the exception: it is missing here and is read only for E313, which
// never uses this query.
const char *const kRecebimento =
    "Select %1 as COD_PART, S.Codigo_do_Modelo as COD_MOD, C.Serie_Nota_Fiscal_Receb as SER, C.Nota_Fiscal_Receb as NUM_DOC,"
    " C.Data_Emissao_NF_Receb as DT_DOC"
    "  From CO_Recebimento C  Left Join PG_Terceiro T On T.ID_Terceiro = C.ID_Terceiro  Left Join PG_Especie S On S.ID_Especie = C.ID_Especie"
    "  Where C.ID_Empresa = %2   and C.ID_Recebimento = %3";

// Another state's destination shares and funds by issue day: %1 company, %2 year, %3 month, %4
// country, %5 state, %6 the month's first day, %7 its end.
const char *const kRecolhimentos =
    "Select Convert(varchar, N.Data_Emissao_NF_Fat, 112) as Data_Vencimento, A.Codigo_Receita_Obrigacao_FCP, A.Codigo_Receita_Obrigacao_ICMS,"
    " Sum(IsNull(I.ICMS_Interest_Valor_FCP, 0)) as ICMS_Interest_Valor_FCP,"
    " Sum(IsNull(I.ICMS_Interest_Valor_UF_Destino, 0)) as ICMS_Interest_Valor_UF_Destino"
    "  From FA_Nota_Fiscal_Item I  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
    "  Inner Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro"
    "  Inner Join LF_Apuracao A On A.ID_Empresa = N.ID_Empresa and A.Codigo_Estado = T.Codigo_Estado"
    "  Where (IsNull(I.ICMS_Interest_Valor_FCP, 0) > 0 or IsNull(I.ICMS_Interest_Valor_UF_Destino, 0) > 0)   and N.ID_Status_Faturamento = 3"
    "   and A.ID_Empresa = %1   and A.Ano = %2   and A.Mes = %3   and A.ID_Pais = %4   and A.Codigo_Estado = %5   and A.ID_Tipo_Apuracao = 3"
    "   and N.Data_Emissao_NF_Fat >= %6   and N.Data_Emissao_NF_Fat <= %7"
    "  Group by Convert(varchar, N.Data_Emissao_NF_Fat, 112), A.Codigo_Receita_Obrigacao_FCP, A.Codigo_Receita_Obrigacao_ICMS"
    "  Order by Convert(varchar, N.Data_Emissao_NF_Fat, 112)";

// The IPI operations of the book below layout 10, the situation code by the values: %1 company,
// %2 first day, %3 end.
const char *const kOperacoes_IPI_Livro =
    "Select B.CFOP_NF, B.CST_IPI, Sum(IsNull(B.Valor_Total_NF, 0)) as Valor_Total_NF, Sum(IsNull(B.IPI_Base, 0)) as IPI_Base,"
    " Sum(IsNull(B.IPI_Valor, 0)) as IPI_Valor  From (Select A.CFOP_NF, Case When A.Tipo_de_Documento = 'S'"
    " Then Case When IsNull(A.IPI_Valor, 0) > 0 Then '50' When IsNull(A.IPI_Isento, 0) > 0 Then '52' Else '55' End"
    " Else Case When IsNull(A.IPI_Valor, 0) > 0 Then '00' When IsNull(A.IPI_Isento, 0) > 0 Then '02' Else '05' End End as CST_IPI,"
    " A.Valor_Total_NF, A.IPI_Base, A.IPI_Valor  From LF_Mercadoria A"
    "  Where A.ID_Empresa = %1   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3) B"
    "  Group by B.CFOP_NF, B.CST_IPI  Order by B.CFOP_NF, B.CST_IPI";

// From layout 10 the items' own codes (an item without one takes the book's rule from its own
// values): the exits' invoice items and the entries' receipt items (an import's value with its
// ICMS and other expenses), each entry line by the supplier's country; the parts add up whole. %1 company, %2 first day, %3 end, %4 the entry natures left
// out.
const char *const kOperacoes_IPI_Itens =
    "Select U.CFOP_NF, U.CST_IPI, U.Valor_Total_NF, U.IPI_Base, U.IPI_Valor  From ("
    "Select A.CFOP_NF, Case When IsNull(I.Codigo_IPI_CST, '') <> '' Then I.Codigo_IPI_CST When IsNull(I.IPI_Valor_Item_Fat, 0) > 0 Then '50'"
    " When IsNull(I.IPI_Isentos_Item_Fat, 0) > 0 Then '52' Else '55' End as CST_IPI, Sum(IsNull(I.Valor_Item_Fat, 0) + IsNull(I.IPI_Valor_Item_Fat, 0)"
    " + IsNull(I.Valor_Frete_Item_Fat, 0) + IsNull(I.Outras_Desp_Acess_Item_Fat, 0) + IsNull(I.Valor_Seguro_Item_Fat, 0)) as Valor_Total_NF,"
    " Sum(IsNull(I.IPI_Base_Item_Fat, 0)) as IPI_Base, Sum(IsNull(I.IPI_Valor_Item_Fat, 0)) as IPI_Valor"
    "  From LF_Mercadoria A  Inner Join FA_Nota_Fiscal_Item I On Cast(I.ID_Serie As VarChar(5)) = A.Serie_Documento"
    " and I.ID_Nota_Fiscal = A.Numero_Documento and I.ID_Empresa = A.ID_Empresa and I.ID_Entrada_Saida = A.ID_Entrada_Saida"
    " and IsNull(I.ICMS_Aliquota_Item_Fat, 0) = IsNull(A.Aliquota_ICMS, 0)"
    "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
    "  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = 'S'   and IsNull(N.Nota_Fiscal_de_Entrada, 'N') <> 'S'"
    "   and A.ID_Status_Mercadoria <> 3   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3"
    "  Group by A.CFOP_NF, Case When IsNull(I.Codigo_IPI_CST, '') <> '' Then I.Codigo_IPI_CST When IsNull(I.IPI_Valor_Item_Fat, 0) > 0 Then '50'"
    " When IsNull(I.IPI_Isentos_Item_Fat, 0) > 0 Then '52' Else '55' End"
    "  Union All "
    "Select A.CFOP_NF, Case When IsNull(I.Codigo_IPI_CST, '') <> '' Then I.Codigo_IPI_CST When IsNull(I.IPI_Valor_Total_Receb_Item, 0) > 0"
    " Then '00' When IsNull(I.IPI_Isentos_Receb_Item, 0) > 0 Then '02' Else '05' End as CST_IPI,"
    " Sum(IsNull(I.Valor_Mercadoria_Receb_Item, 0) + IsNull(I.IPI_Valor_Total_Receb_Item, 0)"
    " + IsNull(I.Valor_Frete_Receb_Item, 0) + IsNull(I.Valor_Seguro_Receb_Item, 0) + Case When IsNull(T.ID_Pais, 55) <> 55"
    " Then IsNull(I.ICMS_Valor_Receb_Item, 0) + IsNull(I.Outras_Despesas_Acessorias, 0) Else 0 End) as Valor_Total_NF,"
    " Sum(IsNull(I.IPI_Base_Receb_Item, 0)) as IPI_Base, Sum(IsNull(I.IPI_Valor_Total_Receb_Item, 0)) as IPI_Valor"
    "  From LF_Mercadoria A  Inner Join CO_Recebimento_Item I On I.ID_Recebimento = A.Numero_Documento"
    " and I.ID_Entrada_Saida = A.ID_Entrada_Saida and IsNull(I.ICMS_Aliquota_Receb_Item, 0) = IsNull(A.Aliquota_ICMS, 0)"
    "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento  Left Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro"
    "  Where A.ID_Empresa = %1   and A.Tipo_de_Documento = 'E'   and A.ID_Status_Mercadoria <> 3   and A.ID_Entrada_Saida not in (%4)"
    "   and A.Data_de_Entrada_ou_Saida >= %2   and A.Data_de_Entrada_ou_Saida <= %3"
    "  Group by A.CFOP_NF, Case When IsNull(I.Codigo_IPI_CST, '') <> '' Then I.Codigo_IPI_CST When IsNull(I.IPI_Valor_Total_Receb_Item, 0) > 0"
    " Then '00' When IsNull(I.IPI_Isentos_Receb_Item, 0) > 0 Then '02' Else '05' End, T.ID_Pais) U"
    "  Order by U.CFOP_NF, U.CST_IPI, U.Valor_Total_NF";

} // namespace

// The callers ask for type 1 for the company's own ICMS, 2 for IPI and 3 for the rate difference.
// Only the year and month of Inicio count: any day of March 2024 selects Ano = 2024 and Mes = 3.
QString Sentenca_Apuracoes_EFD(int Empresa, const QDate &Inicio, int Tipo)
{
    return QString::fromLatin1(kApuracoes).arg(Empresa).arg(Inicio.year()).arg(Inicio.month()).arg(Tipo);
}

// The assessment is found by the year and month of Inicio, but the invoices by the issue dates
// from Inicio to Fim, so both dates should lie in the same month. The arguments fill the
// placeholders from the lowest number up and must keep this order.
QString Sentenca_Recolhimentos_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, qint64 Pais, qint64 Estado)
{
    return QString::fromLatin1(kRecolhimentos)
        .arg(Empresa)
        .arg(Inicio.year())
        .arg(Inicio.month())
        .arg(Pais)
        .arg(Estado)
        .arg(vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
}

// The layout decides the source: below 10 the book's rows, from 10 on the invoice and receipt
// items. Both queries give the same five columns, so Escrever_IPI reads them alike.
QString Sentenca_Operacoes_IPI_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, int Versao_do_Layout)
{
    if (Versao_do_Layout < 10)
        return QString::fromLatin1(kOperacoes_IPI_Livro).arg(Empresa).arg(vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
    // The entry natures of these three operation codes are looked up for the company and joined
    // into the "not in" list, for example "12, 15, 18". The loop adds a number for each code, so
    // the list is never empty, which SQL would reject.
    QStringList fora;
    for (const char *cfop : {"252", "302", "352"})
        fora << QString::number(Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), Empresa));
    return QString::fromLatin1(kOperacoes_IPI_Itens).arg(Empresa).arg(vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim), fora.join(QStringLiteral(", ")));
}

// Takes the special debits off both amounts, each with its own floor at zero. A balance of 1,000
// and 900 to pay with 150 of special debits become 850 and 750; a balance of 100 with the same
// debits becomes 0, not -50.
Saldos_Apuracao Saldos_sem_Debitos_Especiais(const vx::Decimal &Saldo_Devedor, const vx::Decimal &Imposto_a_Recolher,
                                             const vx::Decimal &Debitos_Especiais)
{
    const vx::Decimal zero;
    const auto sem = [&](const vx::Decimal &v) { return std::max(zero, v - Debitos_Especiais); };
    return {sem(Saldo_Devedor), sem(Imposto_a_Recolher)};
}

// Two datasets use the same provider but keep separate rows. That lets Escrever_Difal stay on a
// state in one while that state's adjustments load in the other. The main form must exist by now,
// since its connection is used here.
Bloco_E_EFD::Bloco_E_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, const QDate &Vencimento_ICMS, int Versao_do_Layout)
    : Empresa_(Empresa), Inicio_(Inicio), Fim_(Fim), Vencimento_(Vencimento_ICMS), Versao_(Versao_do_Layout)
{
    cdsFA_Nota_Fiscal_Imposto.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"));
    cdsLF_Apuracao.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"));
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
}

// Records reach the file in the order of these calls, so the sections cannot be swapped. Each
// section opens its own query first and relies on no rows left by the one before.
void Bloco_E_EFD::Escrever(Arquivo_SPED &Arquivo)
{
    // E100 and E110 are always written: the block always has data.
    Arquivo.Escrever_Registro(QStringLiteral("E001"), {QStringLiteral("0")});
    Arquivo.Escrever_Registro(QStringLiteral("E100"), {Arquivo_SPED::Data(Inicio_), Arquivo_SPED::Data(Fim_)});
    Escrever_Apuracao_ICMS(Arquivo);
    // The destination states' records exist from layout 10 only; an earlier validator knows none of them.
    if (Versao_ >= 10)
        Escrever_Difal(Arquivo);
    Escrever_IPI(Arquivo);
    Arquivo.Encerrar_Bloco(QLatin1Char('E'));
}

// Uses the first type 1 assessment of the month. The adjustments and the payment record follow
// E110 only when such an assessment exists.
void Bloco_E_EFD::Escrever_Apuracao_ICMS(Arquivo_SPED &Arquivo)
{
    vx::ClientDataSet &T = cdsFA_Nota_Fiscal_Imposto;
    Reabrir_Tabela(T, Sentenca_Apuracoes_EFD(Empresa_, Inicio_, 1));
    T.first();
    if (T.eof()) {
        // The count must match the fourteen values of the full E110 below; a field added there
        // needs one more zero here.
        Arquivo.Escrever_Registro(QStringLiteral("E110"), QStringList(14, Arquivo_SPED::Valor(vx::Decimal())));
        return;
    }
    // The stored balance and amount to pay hold the special debits, which E110 reports apart.
    const vx::Decimal especiais = Valor(T, "Itens_6");
    // With 900 stored as the amount to pay and 150 of special debits, E110 shows 750 to pay and
    // 150 in its last field.
    const Saldos_Apuracao s = Saldos_sem_Debitos_Especiais(Valor(T, "Saldo_Devedor"), Valor(T, "Imposto_a_Recolher"), especiais);
    const QString zero = Arquivo_SPED::Valor(vx::Decimal());
    Arquivo.Escrever_Registro(QStringLiteral("E110"),
                              {Quantia(T, "Saidas_no_Periodo"), zero, Quantia(T, "Itens_1"), Quantia(T, "Itens_2"), Quantia(T, "Entradas_no_Periodo"),
                               zero, Quantia(T, "Itens_3"), Quantia(T, "Itens_4"), Quantia(T, "Saldo_Credor_Periodo_Anterior"),
                               Arquivo_SPED::Valor(s.Saldo_Devedor), Quantia(T, "Itens_5"), Arquivo_SPED::Valor(s.A_Recolher),
                               Quantia(T, "Saldo_Credor"), Arquivo_SPED::Valor(especiais)});
    // Taken before the adjustments replace the row.
    const vx::Decimal a_recolher = s.A_Recolher + especiais;
    const QString receita = Texto(T, "Codigo_Receita_Obrigacao_ICMS").trimmed();
    const QString sigla = Texto(T, "Sigla_Estado").trimmed();
    // The assessment's ID is read from T while the query text is built, before T is reopened with
    // the adjustments. From here on T no longer holds the assessment, so its columns cannot be
    // read any more.
    Reabrir_Tabela(T, QString::fromLatin1(kAjustes).arg(Inteiro(T, "ID_LF_Apuracao")));
    Escrever_Ajustes(Arquivo, T, sigla, false);
    // The payment brings both parts together again: 750 plus 150 gives 900. It can exceed the
    // stored amount because of the floor at zero: 100 stored with 150 of special debits gives 0
    // plus 150, so 150.
    if (a_recolher > vx::Decimal()) {
        QStringList campos = {QStringLiteral("000"), Arquivo_SPED::Valor(a_recolher), Arquivo_SPED::Data(Vencimento_), receita, {}, {}, {}, {}};
        // From layout 4 the record has a ninth field, the month the payment refers to, such as
        // "032024" for March 2024.
        if (Versao_ >= 4)
            campos << Inicio_.toString(QStringLiteral("MMyyyy"));
        Arquivo.Escrever_Registro(QStringLiteral("E116"), campos);
    }
}

// E111/E112/E113 of the own assessment, E311/E312/E313 of a state's: the code, then the process
// data, else the document. A document that no longer exists gives no E113/E313.
void Bloco_E_EFD::Escrever_Ajustes(Arquivo_SPED &Arquivo, vx::ClientDataSet &A, const QString &Sigla_Estado, bool Difal)
{
    const QString ajuste = Difal ? QStringLiteral("E311") : QStringLiteral("E111");
    const QString informacao = Difal ? QStringLiteral("E312") : QStringLiteral("E112");
    const QString documento = Difal ? QStringLiteral("E313") : QStringLiteral("E113");
    // An SQL expression over alias T, which both document queries give to PG_Terceiro; renaming
    // that alias in either query would break the lookup.
    const QString participante = TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Cod_Part(QStringLiteral("T"));
    // The lookups replace the rows of this dataset at each adjustment, so A must be a different
    // one, or the loop would lose its place.
    vx::ClientDataSet &D = cdsFA_Nota_Fiscal_Item;
    for (A.first(); !A.eof(); A.next()) {
        const qint64 codigo = Inteiro(A, "Codigo_de_Ajuste_Lancto");
        // The code is the state, "2" or "0", and five digits. Code 123 for SP gives "SP000123" in
        // E111 and "SP200123" in E311. An adjustment without a code takes 9999, so "SP009999" or
        // "SP209999".
        Arquivo.Escrever_Registro(ajuste, {Sigla_Estado + (Difal ? QStringLiteral("2") : QStringLiteral("0"))
                                               + Preencher_Zeros_Esquerda(QString::number(codigo > 0 ? codigo : 9999), 5),
                                           Texto(A, "DESCR_COMPL_AJ").trimmed(), Quantia(A, "VL_AJ_APUR")});
        // An adjustment under the general code 9999 ends with its first record: neither process
        // data nor a document follows.
        if (codigo <= 0)
            continue;
        // The short description alone decides whether process data exist; a process number without
        // it is not written. When it is filled, the document keys are not looked at, so an
        // adjustment gets one kind of detail at most.
        if (!Texto(A, "InfAdic_Descricao_Resumida").trimmed().isEmpty()) {
            Arquivo.Escrever_Registro(informacao, {Texto(A, "InfAdic_Numero_Doc_Arrecadacao").trimmed(), Texto(A, "InfAdic_Numero_Processo").trimmed(),
                                                   Texto(A, "InfAdic_Indicador_de_Origem").trimmed(),
                                                   Texto(A, "InfAdic_Descricao_Resumida").trimmed(),
                                                   Texto(A, "InfAdic_Descricao_Complementar").trimmed()});
            continue;
        }
        const qint64 recebimento = Inteiro(A, "ID_Recebimento"), nota = Inteiro(A, "ID_Nota_Fiscal"), filial = Inteiro(A, "Filial_ID_Nota_Fiscal");
        // The adjustment's own series comes first, and the branch's is used only when that is not
        // above 0: ID_Serie 0 with Filial_ID_Serie 7 gives 7.
        const qint64 serie = Inteiro(A, "ID_Serie") > 0 ? Inteiro(A, "ID_Serie") : Inteiro(A, "Filial_ID_Serie");
        if (Difal) {
            // Only the company's own invoice: a receipt or a branch's invoice gives no E313.
            if (nota <= 0)
                continue;
            Reabrir_Tabela(D, QString::fromLatin1(kNota_Fiscal).arg(participante).arg(Empresa_).arg(serie).arg(nota));
        } else if (recebimento > 0) {
            // The receipt is tested before the invoices, so an adjustment naming both is
            // documented by the receipt.
            Reabrir_Tabela(D, QString::fromLatin1(kRecebimento).arg(participante).arg(Empresa_).arg(recebimento));
        } else if (nota > 0 || filial > 0) {
            // A branch's invoice is looked up in the branch's company.
            const qint64 empresa = nota > 0 ? qint64(Empresa_) : Inteiro(A, "Filial_ID_Empresa");
            Reabrir_Tabela(D, QString::fromLatin1(kNota_Fiscal).arg(participante).arg(empresa).arg(serie).arg(nota > 0 ? nota : filial));
        } else {
            continue;
        }
        D.first();
        if (D.eof())
            continue;
        QStringList campos = {Remover_Acentos(Texto(D, "COD_PART")), Texto(D, "COD_MOD").trimmed(), Texto(D, "SER").trimmed(), {},
                              QString::number(Inteiro(D, "NUM_DOC"))};
        // E313 has the access key between the number and the date. The column exists here because
        // the rate difference looks up documents through kNota_Fiscal alone.
        if (Difal)
            campos << Texto(D, "Chave_Acesso_NFE").trimmed();
        // The amount comes from the adjustment row A, not from the document found, so the document
        // carries the adjustment's full value.
        campos << Arquivo_SPED::Data(D.fieldByName(QStringLiteral("DT_DOC"))->asDateTime().date()) << QString() << Quantia(A, "VL_AJ_APUR");
        Arquivo.Escrever_Registro(documento, campos);
    }
}

// Each state gives E300, E310, its adjustments and its payments, in that order. E must keep its
// rows and position for the whole loop, so the inner steps work with the other two datasets.
// Without a type 3 assessment nothing is written.
void Bloco_E_EFD::Escrever_Difal(Arquivo_SPED &Arquivo)
{
    vx::ClientDataSet &E = cdsFA_Nota_Fiscal_Imposto;
    Reabrir_Tabela(E, Sentenca_Apuracoes_EFD(Empresa_, Inicio_, 3));
    // Turned into a number so that it can be compared with the assessment's Codigo_Estado below,
    // which is read as an integer.
    const qint64 proprio = Converter_Texto_em_Inteiro(Retornar_Codigo_Estado_Empresa(Empresa_));
    for (E.first(); !E.eof(); E.next()) {
        const QString sigla = Texto(E, "Sigla_Estado").trimmed();
        Arquivo.Escrever_Registro(QStringLiteral("E300"), {sigla, Arquivo_SPED::Data(Inicio_), Arquivo_SPED::Data(Fim_)});
        const vx::Decimal especiais = Valor(E, "Itens_6");
        const Saldos_Apuracao s = Saldos_sem_Debitos_Especiais(Valor(E, "Saldo_Devedor"), Valor(E, "Imposto_a_Recolher"), especiais);
        // E110 keeps item types 1 and 2 in separate fields, and 3 and 4 likewise; here each pair
        // is added into one. With 30 in type 1 and 20 in type 2 the field holds 50.
        Arquivo.Escrever_Registro(
            QStringLiteral("E310"),
            {QStringLiteral("1"), Quantia(E, "Saldo_Credor_Periodo_Anterior"), Quantia(E, "Saidas_no_Periodo"),
             Arquivo_SPED::Valor(Valor(E, "Itens_1") + Valor(E, "Itens_2")), Quantia(E, "Total_Debitos_FCP"), Quantia(E, "Entradas_no_Periodo"),
             Quantia(E, "Total_Creditos_FCP"), Arquivo_SPED::Valor(Valor(E, "Itens_3") + Valor(E, "Itens_4")), Arquivo_SPED::Valor(s.Saldo_Devedor),
             Quantia(E, "Itens_5"), Arquivo_SPED::Valor(s.A_Recolher), Quantia(E, "Saldo_Credor"), Arquivo_SPED::Valor(especiais)});
        Reabrir_Tabela(cdsLF_Apuracao, QString::fromLatin1(kAjustes).arg(Inteiro(E, "ID_LF_Apuracao")));
        Escrever_Ajustes(Arquivo, cdsLF_Apuracao, sigla, true);
        // The company's own state pays in one record for the whole month, due on the given date,
        // and it is written even when the amount is 0. The other states are paid by issue day, and
        // only amounts above 0 give a record.
        if (Inteiro(E, "Codigo_Estado") == proprio)
            Arquivo.Escrever_Registro(QStringLiteral("E316"), {QStringLiteral("000"), Arquivo_SPED::Valor(s.A_Recolher + especiais),
                                                               Arquivo_SPED::Data(Vencimento_), Texto(E, "Codigo_Receita_Obrigacao_ICMS").trimmed(),
                                                               {}, {}, {}, {}, Inicio_.toString(QStringLiteral("MMyyyy"))});
        else
            Escrever_Recolhimentos_Outro_Estado(Arquivo);
    }
}

// Another state's payments: per issue day, the destination share ("003") and the fund ("006").
void Bloco_E_EFD::Escrever_Recolhimentos_Outro_Estado(Arquivo_SPED &Arquivo)
{
    // Read only: the country and state come from the row Escrever_Difal stands on, so this method
    // depends on being called from inside that loop.
    const vx::ClientDataSet &E = cdsFA_Nota_Fiscal_Imposto;
    vx::ClientDataSet &R = cdsFA_Nota_Fiscal_Item;
    // Escrever_Ajustes used this dataset for its document lookups and has finished with it by now,
    // so its rows can be replaced.
    Reabrir_Tabela(R, Sentenca_Recolhimentos_EFD(Empresa_, Inicio_, Fim_, Inteiro(E, "ID_Pais"), Inteiro(E, "Codigo_Estado")));
    for (R.first(); !R.eof(); R.next()) {
        // The query returns the issue day as text, so "20240315" becomes 15 March 2024. That one
        // date supplies both the due date and the reference month "032024".
        const QDate dia = QDate::fromString(Texto(R, "Data_Vencimento").trimmed(), QStringLiteral("yyyyMMdd"));
        const auto recolher = [&](const char *origem, const char *coluna, const char *receita) {
            // Share and fund are tested apart, so a day gives up to two records. With a share of
            // 120 and a fund of 0, only the "003" record is written.
            if (Valor(R, coluna) > vx::Decimal())
                Arquivo.Escrever_Registro(QStringLiteral("E316"), {QString::fromLatin1(origem), Quantia(R, coluna), Arquivo_SPED::Data(dia),
                                                                   Texto(R, receita).trimmed(), {}, {}, {}, {},
                                                                   dia.toString(QStringLiteral("MMyyyy"))});
        };
        recolher("003", "ICMS_Interest_Valor_UF_Destino", "Codigo_Receita_Obrigacao_ICMS");
        recolher("006", "ICMS_Interest_Valor_FCP", "Codigo_Receita_Obrigacao_FCP");
    }
}

// The same dataset holds in turn the operations, the IPI assessment and its adjustments. Each set
// must be written out before the next query opens.
void Bloco_E_EFD::Escrever_IPI(Arquivo_SPED &Arquivo)
{
    vx::ClientDataSet &T = cdsFA_Nota_Fiscal_Imposto;
    Arquivo.Escrever_Registro(QStringLiteral("E500"), {QStringLiteral("0"), Arquivo_SPED::Data(Inicio_), Arquivo_SPED::Data(Fim_)});
    Reabrir_Tabela(T, Sentenca_Operacoes_IPI_EFD(Empresa_, Inicio_, Fim_, Versao_));
    // Every row of the query gives one E510. From layout 10 the entries are also grouped by the
    // supplier's country, so the same CFOP and situation code can appear in more than one record.
    for (T.first(); !T.eof(); T.next())
        Arquivo.Escrever_Registro(QStringLiteral("E510"), {Remover_Pontuacao(Texto(T, "CFOP_NF")), Texto(T, "CST_IPI").trimmed(),
                                                           Quantia(T, "Valor_Total_NF"), Quantia(T, "IPI_Base"), Quantia(T, "IPI_Valor")});
    Reabrir_Tabela(T, Sentenca_Apuracoes_EFD(Empresa_, Inicio_, 2));
    T.first();
    if (T.eof()) {
        // Seven zeros, one for each value of the full E520 below. Without an assessment there are
        // no adjustments to list, so the method ends here.
        Arquivo.Escrever_Registro(QStringLiteral("E520"), QStringList(7, Arquivo_SPED::Valor(vx::Decimal())));
        return;
    }
    // The stored balances go out unchanged: unlike ICMS, no special debits are taken off, and item
    // types 5 and 6 do not enter this record.
    Arquivo.Escrever_Registro(QStringLiteral("E520"), {Quantia(T, "Saldo_Credor_Periodo_Anterior"), Quantia(T, "Saidas_no_Periodo"),
                                                       Quantia(T, "Entradas_no_Periodo"),
                                                       Arquivo_SPED::Valor(Valor(T, "Itens_1") + Valor(T, "Itens_2")),
                                                       Arquivo_SPED::Valor(Valor(T, "Itens_3") + Valor(T, "Itens_4")), Quantia(T, "Saldo_Credor"),
                                                       Quantia(T, "Saldo_Devedor")});
    // As with ICMS, the ID is taken from the assessment row before the adjustments replace it, so
    // E520 has to be written before this line.
    Reabrir_Tabela(T, QString::fromLatin1(kAjustes).arg(Inteiro(T, "ID_LF_Apuracao")));
    for (T.first(); !T.eof(); T.next()) {
        const qint64 tipo = Inteiro(T, "ID_Tipo_Apuracao_Item");
        // Types 1 and 2, which E520 adds together, are marked "0"; every other type is marked "1".
        // The "001" is the same for all adjustments, and the amount is the item's own.
        Arquivo.Escrever_Registro(QStringLiteral("E530"), {tipo == 1 || tipo == 2 ? QStringLiteral("0") : QStringLiteral("1"), Quantia(T, "VL_AJ_APUR"),
                                                           QStringLiteral("001"), {}, {}, Texto(T, "DESCR_COMPL_AJ")});
    }
}
