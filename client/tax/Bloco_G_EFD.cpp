/*
 * Builds block G from the CIAP rows stored for the month in which the period starts; the stored
 * figures are formatted, not recalculated. The constructor binds the four datasets to the main
 * form's connection, so frmMain must exist first. Escrever opens the summary for G001 and G110,
 * then walks the movements and has Escrever_Movimento write each one with its other credits and
 * documents. That method takes its keys from the current row of cdsLF_CIAP_Movto, so the two share
 * that cursor.
 */
#include "client/tax/Bloco_G_EFD.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"

namespace {

// Eight decimals keep an index such as 0.98765432 whole; the two decimals of Quantia_G's default
// mask would make it 0.99.
const QString kIndice_G = QStringLiteral("########0.00000000");

QString Texto_G(const vx::ClientDataSet &D, const char *Campo) { return D.fieldByName(QString::fromLatin1(Campo))->asString(); }
QString Quantia_G(const vx::ClientDataSet &D, const char *Campo, const QString &Mascara = QStringLiteral("########0.00"))
{
    return Arquivo_SPED::Valor(D.fieldByName(QString::fromLatin1(Campo))->asDecimal(), Mascara);
}
// An integer column in plain digits; empty when null.
QString Inteiro_G(const vx::ClientDataSet &D, const char *Campo)
{
    const vx::Field *f = D.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? QString() : QString::number(f->asInteger());
}
QString Data_G(const vx::ClientDataSet &D, const char *Campo) { return Arquivo_SPED::Data(D.fieldByName(QString::fromLatin1(Campo))->asDateTime().date()); }

// The company and the month of the period's start over a table's alias.
QString Filtro_Mes(const QString &Alias, int Empresa, const QDate &Inicio)
{
    // The two-argument arg fills %1 and %2 in one pass, then year and month take %3 and %4 in that
    // order. Alias M, company 3 and a start of 01/05/2024 give M.ID_Empresa = 3, M.Ano = 2024 and
    // M.Mes = 5; the day plays no part.
    return QStringLiteral("%1.ID_Empresa = %2    and %1.Ano = %3    and %1.Mes = %4")
        .arg(Alias, vx::sqlNumber(Empresa))
        .arg(Inicio.year())
        .arg(Inicio.month());
}

QString Filtro_Movimento(const QString &Alias, const QString &Bem, const QString &Tipo)
{
    // Starts with its own "and", so it has to follow another condition such as Filtro_Mes. Both
    // keys are compared as quoted text.
    return QStringLiteral("    and %1.Codigo_do_Bem = %2    and %1.ID_CIAP_Tipo_Movto = %3").arg(Alias, vx::sqlText(Bem), vx::sqlText(Tipo));
}

} // namespace

QString Sentenca_CIAP_EFD(int Empresa, const QDate &Inicio)
{
    return QStringLiteral("Select *  From LF_CIAP C  Where ") + Filtro_Mes(QStringLiteral("C"), Empresa, Inicio);
}

QString Sentenca_Movimentos_CIAP_EFD(int Empresa, const QDate &Inicio)
{
    // The Order By sets the order of the G125 lines: by Codigo_do_Bem, then by movement type.
    return QStringLiteral("Select *  From LF_CIAP_Movto M  Where ") + Filtro_Mes(QStringLiteral("M"), Empresa, Inicio)
        + QStringLiteral("  Order By M.Codigo_do_Bem, M.ID_CIAP_Tipo_Movto");
}

QString Sentenca_Outros_Creditos_CIAP_EFD(int Empresa, const QDate &Inicio, const QString &Bem, const QString &Tipo)
{
    return QStringLiteral("Select *  From LF_CIAP_Outros_Creditos O  Where ") + Filtro_Mes(QStringLiteral("O"), Empresa, Inicio)
        + Filtro_Movimento(QStringLiteral("O"), Bem, Tipo) + QStringLiteral("  Order By O.Numero_Parcela_do_ICMS");
}

QString Sentenca_Documentos_CIAP_EFD(int Empresa, const QDate &Inicio, const QString &Bem, const QString &Tipo, const QString &Zeros_Produto)
{
    // A row names a receipt by its number; the invoice's fields win over the receipt's. The
    // participant is coded as 0150 codes it (block 0 lists it). An item code found in neither is
    // null, written empty.
    const QString recebimento = QStringLiteral("I.ID_Recebimento is not null");
    // Each code column is built on the alias of its own subselect, X for invoice items and Y for
    // receipt items, so the text is valid only inside it.
    const QString produto_nota = Coluna_Produto(QStringLiteral("X.ID_Produto_Item_Fat"), Zeros_Produto);
    const QString produto_recebimento = Coluna_Produto(QStringLiteral("Y.ID_Produto"), Zeros_Produto);
    // The Left Joins keep a movement item whose invoice or receipt is not found, and Distinct
    // merges equal rows. The lowest item number supplies the item code, one per document. The
    // invoice series is cast to text so that both branches of its Case have one type and a receipt
    // series with letters survives. Order By uses selected columns, as Distinct demands, and puts
    // the rows without a receipt, IND_EMIT 0, first. All seven texts go in through one arg call,
    // so a percent sign inside one is not taken for a place marker.
    return QStringLiteral(
               "Select Distinct Case When %1 Then '1' Else '0' End as IND_EMIT,"
               " Case When %1 Then %6 Else %7 End as COD_PART,"
               " IsNull(EN.Codigo_do_Modelo, ER.Codigo_do_Modelo) as COD_MOD,"
               " Case When N.ID_Nota_Fiscal is not null Then Cast(N.ID_Serie As VarChar(10)) Else R.Serie_Nota_Fiscal_Receb End as Serie,"
               " IsNull(N.ID_Nota_Fiscal, R.Nota_Fiscal_Receb) as NUM_DOC,"
               " IsNull(N.Chave_Acesso_NFE, IsNull(R.Chave_Acesso_NFE_Recebimento, '')) as CHV_NFE_CTE,"
               " IsNull(N.Data_Emissao_NF_Fat, R.Data_Emissao_NF_Receb) as DT_DOC,"
               " IsNull((Select %2 From FA_Nota_Fiscal_Item X Where X.ID_Serie = N.ID_Serie and X.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
               " and X.ID_Nota_Fiscal_Item = (Select Min(X2.ID_Nota_Fiscal_Item) From FA_Nota_Fiscal_Item X2"
               " Where X2.ID_Serie = N.ID_Serie and X2.ID_Nota_Fiscal = N.ID_Nota_Fiscal)),"
               " (Select %3 From CO_Recebimento_Item Y Where Y.ID_Recebimento = R.ID_Recebimento"
               " and Y.ID_Recebimento_Item = (Select Min(Y2.ID_Recebimento_Item) From CO_Recebimento_Item Y2"
               " Where Y2.ID_Recebimento = R.ID_Recebimento))) as COD_ITEM"
               "  From LF_CIAP_Movto_Item I"
               "  Left Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
               "  Left Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
               "  Left Join PG_Terceiro TN On TN.ID_Terceiro = N.ID_Terceiro"
               "  Left Join PG_Terceiro TR On TR.ID_Terceiro = R.ID_Terceiro"
               "  Left Join PG_Especie EN On EN.ID_Especie = N.ID_Especie"
               "  Left Join PG_Especie ER On ER.ID_Especie = R.ID_Especie"
               "  Where %4%5    and I.ID_CIAP_Tipo_Movto in ('MC', 'IM', 'IA', 'AT')"
               "  Order By IND_EMIT, NUM_DOC")
        .arg(recebimento, produto_nota, produto_recebimento, Filtro_Mes(QStringLiteral("I"), Empresa, Inicio),
             Filtro_Movimento(QStringLiteral("I"), Bem, Tipo), TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Cod_Part(QStringLiteral("TR")),
             TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Cod_Part(QStringLiteral("TN")));
}

QString Serie_G130(const QString &Serie)
{
    // "001" becomes 1 and " 7 " becomes 7. "A1" and an empty series fail the conversion, so they
    // come back trimmed instead of turning into 0.
    bool numero = false;
    const qint64 valor = Serie.trimmed().toLongLong(&numero);
    return numero ? QString::number(valor) : Serie.trimmed();
}

Bloco_G_EFD::Bloco_G_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, const QString &Zeros_Produto)
    : Empresa_(Empresa), Inicio_(Inicio), Fim_(Fim), Zeros_Produto_(Zeros_Produto)
{
    // The provider's name comes from the dataset's: cdsLF_CIAP loses its first three letters and
    // becomes dspLF_CIAP. Renaming a dataset therefore changes the provider it asks for.
    for (vx::ClientDataSet *ds : {&cdsLF_CIAP, &cdsLF_CIAP_Movto, &cdsLF_CIAP_Outros_Creditos, &cdsLF_CIAP_Movto_Item})
        ds->bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dsp") + ds->objectName().mid(3));
}

void Bloco_G_EFD::Escrever(Arquivo_SPED &Arquivo)
{
    vx::ClientDataSet &C = cdsLF_CIAP;
    Reabrir_Tabela(C, Sentenca_CIAP_EFD(Empresa_, Inicio_));
    C.first();
    const bool resumo = !C.eof();
    Arquivo.Escrever_Registro(QStringLiteral("G001"), {resumo ? QStringLiteral("0") : QStringLiteral("1")});
    if (resumo)
        Arquivo.Escrever_Registro(QStringLiteral("G110"),
                                  {Arquivo_SPED::Data(Inicio_), Arquivo_SPED::Data(Fim_), Quantia_G(C, "Saldo_Inicial_ICMS"),
                                   Quantia_G(C, "Total_Parcelas_ICMS"), Quantia_G(C, "Total_Saidas_Trib_e_Exportacao"), Quantia_G(C, "Total_Saidas"),
                                   Quantia_G(C, "Indice_Participacao_Saidas", kIndice_G), Quantia_G(C, "ICMS_a_ser_Apropriado"),
                                   Quantia_G(C, "Outros_Creditos_a_ser_Apropriado")});
    vx::ClientDataSet &M = cdsLF_CIAP_Movto;
    Reabrir_Tabela(M, Sentenca_Movimentos_CIAP_EFD(Empresa_, Inicio_));
    // Each pass writes one G125 with its child lines before the next movement, since the file ties
    // children to the line above them by order alone.
    for (M.first(); !M.eof(); M.next())
        Escrever_Movimento(Arquivo);
    Arquivo.Encerrar_Bloco(QLatin1Char('G'));
}

void Bloco_G_EFD::Escrever_Movimento(Arquivo_SPED &Arquivo)
{
    const vx::ClientDataSet &M = cdsLF_CIAP_Movto;
    // Kept exactly as stored, because the two selects below compare against them; accents and
    // outer blanks come off only in the text written to G125.
    const QString bem = Texto_G(M, "Codigo_do_Bem"), tipo = Texto_G(M, "ID_CIAP_Tipo_Movto");
    Arquivo.Escrever_Registro(QStringLiteral("G125"),
                              {Remover_Acentos(bem).trimmed(), Data_G(M, "Data_Movto"), tipo.trimmed(), Quantia_G(M, "Valor_ICMS_Operacao_Propria"),
                               Quantia_G(M, "Valor_ICMS_Subst_Tributaria"), Quantia_G(M, "Valor_ICMS_Sobre_Frete_CT"),
                               Quantia_G(M, "Valor_ICMS_Diferencial_Aliquota"), Inteiro_G(M, "Numero_Parcela_do_ICMS"),
                               Quantia_G(M, "Valor_Parcela_ICMS_Apropriacao")});

    vx::ClientDataSet &O = cdsLF_CIAP_Outros_Creditos;
    Reabrir_Tabela(O, Sentenca_Outros_Creditos_CIAP_EFD(Empresa_, Inicio_, bem, tipo));
    for (O.first(); !O.eof(); O.next())
        Arquivo.Escrever_Registro(QStringLiteral("G126"),
                                  {Arquivo_SPED::Data(Inicio_), Arquivo_SPED::Data(Fim_), Inteiro_G(O, "Numero_Parcela_do_ICMS"),
                                   Quantia_G(O, "Valor_Parcela_ICMS_Apropriacao"), Quantia_G(O, "Total_Saidas_Trib_e_Exportacao"),
                                   Quantia_G(O, "Total_Saidas"), Quantia_G(O, "Indice_Participacao_Saidas", kIndice_G),
                                   Quantia_G(O, "Outros_Creditos_a_ser_Apropriado")});

    vx::ClientDataSet &D = cdsLF_CIAP_Movto_Item;
    // A movement type outside the four named in the select finds no rows here and so gets no G130.
    Reabrir_Tabela(D, Sentenca_Documentos_CIAP_EFD(Empresa_, Inicio_, bem, tipo, Zeros_Produto_));
    for (D.first(); !D.eof(); D.next()) {
        // A row that names neither document still gets its line, with an empty number as NUM_DOC
        // is null.
        Arquivo.Escrever_Registro(QStringLiteral("G130"), {Texto_G(D, "IND_EMIT").trimmed(), Texto_G(D, "COD_PART").trimmed(), Texto_G(D, "COD_MOD").trimmed(),
                                                           Serie_G130(Texto_G(D, "Serie")), Inteiro_G(D, "NUM_DOC"),
                                                           Texto_G(D, "CHV_NFE_CTE").trimmed(), Data_G(D, "DT_DOC")});
        // The item number is fixed at 1 because the select brings one item code per document.
        Arquivo.Escrever_Registro(QStringLiteral("G140"), {QStringLiteral("1"), Texto_G(D, "COD_ITEM").trimmed()});
    }
}
