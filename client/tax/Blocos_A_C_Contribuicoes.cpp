// Blocks A and C (documents and their items) of the EFD Contribuições file
// (TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins).

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/Campos_Contribuicoes.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"

#include <algorithm>

namespace Blocos_A_C_Contribuicoes {

QString texto(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }

vx::Decimal valor(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asDecimal(); }

QString montante(const vx::ClientDataSet &ds, const char *campo) { return Arquivo_SPED::Valor(valor(ds, campo)); }

QString dia(const vx::ClientDataSet &ds, const char *campo) { return Arquivo_SPED::Data(ds.fieldByName(QString::fromLatin1(campo))->asDateTime().date()); }

// The book row of the document on the day of its issue (the time of day kept by the book does not count).
QString documento_do_livro(const vx::ClientDataSet &L)
{
    // The start of the day and its period end bracket the issue date, so a book row stamped 14:30
    // still matches. The text expects the book under the alias A and starts without "and", so the
    // caller supplies the Where. The series is not among the conditions.
    const QDate emissao = L.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime().date();
    return QStringLiteral("A.ID_Empresa = ") + vx::sqlNumber(L.fieldByName(QStringLiteral("ID_Empresa"))->asInteger())
           + QStringLiteral(" and A.Numero_Documento = ") + vx::sqlNumber(L.fieldByName(QStringLiteral("Numero_Documento"))->asInteger())
           + QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(L.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())
           + QStringLiteral(" and A.Data_de_Emissao >= ") + vx::sqlDate(emissao) + QStringLiteral(" and A.Data_de_Emissao <= ")
           + vx::sqlPeriodEnd(emissao);
}

} // namespace Blocos_A_C_Contribuicoes

using T = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;

void T::Escrever_Bloco_A(Arquivo_SPED &Arquivo)
{
    // Block A is written as empty, 1, whatever the period holds, and is closed all the same.
    Arquivo.Escrever_Registro(QStringLiteral("A001"), {QStringLiteral("1")});
    Arquivo.Encerrar_Bloco(u'A');
}

// Only the year of the start counts: 31/12/2015 still takes PIS and COFINS from the ledger
// entries, 01/01/2016 takes them from the documents. Valores_Documento and Escrever_Itens_C170
// both ask here, so a document and its items follow one rule.
bool T::Contabilizado_pelos_Lancamentos(const QDate &Inicio) { return Inicio.year() <= 2015; }

vx::Decimal T::Cota_Item(const vx::Decimal &Base, const vx::Decimal &Imposto_Documento, const vx::Decimal &Valor_Liquido, bool Primeiro)
{
    // With no net value there is nothing to share by: the first item carries the document's amount.
    if (Valor_Liquido == vx::Decimal())
        return Primeiro ? Imposto_Documento : vx::Decimal();
    // Multiplies before dividing and rounds half to even: a base of 250, a document tax of 16.50
    // and a net value of 1000 give 4.125, hence 4.12. The rounded shares need not add up to the
    // document's tax; Limitar_Item cuts an excess, while a shortfall stays.
    return (Base * Imposto_Documento / Valor_Liquido).round(2, vx::Rounding::HalfEven);
}

vx::Decimal T::Limitar_Item(const vx::Decimal &Item, const vx::Decimal &Imposto_Documento, const vx::Decimal &Ja_Escrito)
{
    // What the earlier items were written with counts, so one excess lowers only the item that causes it.
    const vx::Decimal resto = Imposto_Documento.round(2, vx::Rounding::HalfEven) - Ja_Escrito;
    // With a document tax of 10.00 and three items of 3.34, the first two stay whole and leave
    // 3.32, which the third gets. The max with zero gives 0 when nothing is left or the item is
    // negative. Ja_Escrito has to be the sum of the limited amounts, not of the raw ones.
    return std::max(vx::Decimal(), std::min(Item, resto));
}

QString T::Retornar_Sufixo_CFOP_Retorno(int ID_Entrada_Saida, int Empresa)
{
    // Each row ties an operation, found by three CFOP digits and its direction, to the final
    // digits of the return line. The first digit is not here; Escrever_Itens_C170 takes it from
    // the items.
    const struct {
        const char *cfop, *tipo, *sufixo;
    } retornos[] = {{"124", "E", "902"}, {"125", "E", "925"}, {"124", "S", "902"}, {"125", "S", "925"}};
    // An operation the company does not have (0) matches no document.
    for (const auto &r : retornos)
        if (const int id = Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(r.cfop), QString::fromLatin1(r.tipo), Empresa); id > 0 && id == ID_Entrada_Saida)
            return QString::fromLatin1(r.sufixo);
    return QString();
}

QStringList T::Campos_C100(const vx::ClientDataSet &L, const vx::Decimal &PIS, const vx::Decimal &COFINS)
{
    using namespace Blocos_A_C_Contribuicoes;
    // A document in situation 02 keeps only what identifies it, seven values with the participant
    // blank, and is filled with 21 empty ones to the 28 of the full line. Changing the number of
    // fields below means changing it here.
    if (texto(L, "COD_SIT") == QLatin1String("02")) {
        QStringList c = {texto(L, "IND_OPER"), texto(L, "IND_EMIT"), QString(), texto(L, "COD_MOD"), texto(L, "COD_SIT"),
                         texto(L, "NF_Serie").trimmed(), texto(L, "NF_Numero")};
        while (c.size() < 28)
            c << QString();
        return c;
    }
    // The place in the list decides the field of the C100, so the empty texts hold places and must
    // stay. PIS and COFINS come from the arguments, not from L, because up to 2015 they are ledger
    // amounts.
    return {texto(L, "IND_OPER"),      texto(L, "IND_EMIT"),       texto(L, "COD_PART"),
            texto(L, "COD_MOD"),       texto(L, "COD_SIT"),        texto(L, "NF_Serie").trimmed(),
            texto(L, "NF_Numero"),     texto(L, "Chave_Acesso_NFE").trimmed(), dia(L, "Data_de_Emissao"),
            dia(L, "Data_de_Entrada_ou_Saida"), montante(L, "Valor_Total_NF"), texto(L, "IND_PGTO"),
            QString(),                 QString(),                  montante(L, "VL_MERC"),
            texto(L, "IND_FRT"),       montante(L, "VL_FRT"),      montante(L, "VL_SEG"),
            montante(L, "VL_OUT_DA"),  Arquivo_SPED::Valor(valor(L, "VL_BC_ICMS"), QStringLiteral("00.00")),
            montante(L, "VL_ICMS"),    QString(),                  QString(),
            montante(L, "VL_IPI"),     Arquivo_SPED::Valor(PIS),   Arquivo_SPED::Valor(COFINS),
            QString(),                 QString()};
}

void T::Valores_Documento(vx::Decimal &PIS, vx::Decimal &COFINS)
{
    using namespace Blocos_A_C_Contribuicoes;
    // Works on the current row of cdsLF_Mercadoria. The caller passes the members PIS_Documento
    // and COFINS_Documento, which Escrever_Itens_C170 reads afterwards for the same row.
    const vx::ClientDataSet &L = cdsLF_Mercadoria;
    if (Contabilizado_pelos_Lancamentos(Periodo_Inicial)) {
        const int empresa = int(L.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        const int terceiro = int(L.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
        const QDate entrada = L.fieldByName(QStringLiteral("Data_de_Entrada_ou_Saida"))->asDateTime().date();
        const int serie = int(L.fieldByName(QStringLiteral("Serie_Documento"))->asInteger());
        const qint64 numero = L.fieldByName(QStringLiteral("Numero_Documento"))->asInteger();
        const QString tipo = texto(L, "Tipo_de_Documento");
        PIS = Retornar_Valor_PIS_Contabilizado(empresa, terceiro, entrada, serie, numero, tipo);
        COFINS = Retornar_Valor_COFINS_Contabilizado(empresa, terceiro, entrada, serie, numero, tipo);
    } else {
        PIS = valor(L, "VL_PIS");
        COFINS = valor(L, "VL_COFINS");
    }
}

bool T::Abrir_Bloco_Documentos(Arquivo_SPED &Arquivo, QChar Bloco, const QString &Modelos)
{
    // Asks with company 0, ahead of the selects per company, only to learn whether the block has
    // data. The rows left in cdsLF_Mercadoria are not walked; Escrever_Bloco_C replaces them for
    // each company.
    Selecionar_Documentos_Fiscais(Modelos, 0);
    const bool com_dados = !cdsLF_Mercadoria.isEmpty();
    Arquivo.Escrever_Registro(QString(Bloco) + QStringLiteral("001"), {com_dados ? QStringLiteral("0") : QStringLiteral("1")});
    return com_dados;
}

void T::Escrever_Bloco_C(Arquivo_SPED &Arquivo)
{
    using namespace Blocos_A_C_Contribuicoes;
    if (Abrir_Bloco_Documentos(Arquivo, u'C', QStringLiteral("'01', '55', '06'"))) {
        Selecionar_Empresas();
        for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next()) {
            const int empresa = int(cdsPG_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
            Arquivo.Escrever_Registro(QStringLiteral("C010"), {Remover_Pontuacao(texto(cdsPG_Empresa, "CNPJ_Empresa")), QStringLiteral("2")});
            Selecionar_Documentos_Fiscais(QStringLiteral("'01', '55'"), empresa);
            // L is a reference to the dataset the loop moves, so it shows the current document at
            // each pass and, after the select for model 06 further down, the current bill.
            const vx::ClientDataSet &L = cdsLF_Mercadoria;
            for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
                Valores_Documento(PIS_Documento, COFINS_Documento);
                // Either amount above zero is enough: PIS 0 with COFINS 7.60 is written, 0 and 0
                // is passed over with all its child lines.
                if (PIS_Documento <= vx::Decimal() && COFINS_Documento <= vx::Decimal())
                    continue;
                // Both members are set anew for each document, because Escrever_Itens_C170 reads
                // them and must not find the return of the document before.
                Retorno_Beneficiamento = valor(L, "Valor_Mercadoria_Retorno") > vx::Decimal();
                Sufixo_CFOP_Retorno = Retorno_Beneficiamento
                                          ? Retornar_Sufixo_CFOP_Retorno(int(L.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger()),
                                                                frmMain->Empresa_Atual)
                                          : QString();
                Arquivo.Escrever_Registro(QStringLiteral("C100"), Campos_C100(L, PIS_Documento, COFINS_Documento));
                if (texto(L, "COD_SIT") == QLatin1String("02"))
                    continue;
                const bool saida = texto(L, "Tipo_de_Documento") == QLatin1String("S");
                if (saida) {
                    // Right keeps the last six digits: number 123 becomes 00000123 and then
                    // 000123, number 1234567 becomes 234567.
                    Reabrir_Tabela(cdsFA_Nota_Fiscal_Texto,
                                   QStringLiteral("Select Top 1 Right('00000' + Cast(A.Numero_Documento as VarChar(20)), 6) as Codigo_Texto,"
                                                  " B.Texto_NF_Faturamento  From LF_Mercadoria A"
                                                  "  Inner Join FA_Nota_Fiscal_Texto B On B.ID_Serie = Cast(A.Serie_Documento as int)"
                                                  " and B.ID_Nota_Fiscal = A.Numero_Documento  Where A.Tipo_de_Documento = 'S' and ")
                                       + documento_do_livro(L));
                    if (!cdsFA_Nota_Fiscal_Texto.isEmpty()) {
                        cdsFA_Nota_Fiscal_Texto.first();
                        // Reading the code as an integer drops its zeros, so they are put back up
                        // to six digits. The text is cut at 255 characters after breaks and
                        // accents are gone; the last trim removes a blank left at the cut.
                        Arquivo.Escrever_Registro(
                            QStringLiteral("C110"),
                            {Preencher_Zeros_Esquerda(QString::number(cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Codigo_Texto"))->asInteger()), 6),
                             Remover_Acentos(Remover_Quebras_de_Linha(texto(cdsFA_Nota_Fiscal_Texto, "Texto_NF_Faturamento"))).trimmed().left(255).trimmed()});
                    }
                }
                Reabrir_Tabela(cdsFA_Nota_Fiscal_Dados_Importacao, Sentenca_Importacao(L));
                if (!cdsFA_Nota_Fiscal_Dados_Importacao.isEmpty()) {
                    cdsFA_Nota_Fiscal_Dados_Importacao.first();
                    Arquivo.Escrever_Registro(QStringLiteral("C120"), {QStringLiteral("0"), texto(cdsFA_Nota_Fiscal_Dados_Importacao, "DI_Numero").trimmed(),
                                                                       QString(), QString(), QString()});
                }
                Escrever_Itens_C170(Arquivo);
            }
            Selecionar_Documentos_Fiscais(QStringLiteral("'06'"), empresa);
            for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
                Valores_Documento(PIS_Documento, COFINS_Documento);
                if (PIS_Documento <= vx::Decimal() && COFINS_Documento <= vx::Decimal())
                    continue;
                Arquivo.Escrever_Registro(QStringLiteral("C500"),
                                          {texto(L, "COD_PART"), texto(L, "COD_MOD"), texto(L, "COD_SIT"), texto(L, "NF_Serie").trimmed(), QString(),
                                           texto(L, "NF_Numero"), dia(L, "Data_de_Emissao"), dia(L, "Data_de_Entrada_ou_Saida"),
                                           montante(L, "Valor_Total_NF"), montante(L, "VL_ICMS"),
                                           // A bill without text names none (no 0450 line carries zeros).
                                           texto(L, "Codigo_Texto").trimmed().isEmpty() ? QString() : Preencher_Zeros_Esquerda(texto(L, "Codigo_Texto"), 6),
                                           Arquivo_SPED::Valor(PIS_Documento),
                                           Arquivo_SPED::Valor(COFINS_Documento)});
                Escrever_Complementos_C500(Arquivo);
            }
        }
    }
    Arquivo.Encerrar_Bloco(u'C');
}

QString T::Sentenca_Importacao(const vx::ClientDataSet &L)
{
    using namespace Blocos_A_C_Contribuicoes;
    // An exit is found through its book row, whose series is cast to an integer to match the
    // invoice's.
    if (texto(L, "Tipo_de_Documento") == QLatin1String("S"))
        return QStringLiteral("Select Top 1 IsNull(Cast(B.DI_Numero as VarChar(20)), '0') as DI_Numero  From LF_Mercadoria A"
                              "  Inner Join FA_Nota_Fiscal_Dados_Importacao B On B.ID_Serie = Cast(A.Serie_Documento as int)"
                              " and B.ID_Nota_Fiscal = A.Numero_Documento  Where A.Tipo_de_Documento = 'S' and ")
               + documento_do_livro(L);
    // An entry is looked up among the invoices by NF_Numero, since its Numero_Documento is the
    // receipt's number, as the selects for the returned product use it. Company, third party and
    // issue day narrow the match; a null DI_Numero comes as 0.
    const QDate emissao = L.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime().date();
    return QStringLiteral("Select Top 1 IsNull(Cast(B.DI_Numero as VarChar(20)), '0') as DI_Numero  From FA_Nota_Fiscal A"
                          "  Inner Join FA_Nota_Fiscal_Dados_Importacao B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                          "  Where A.ID_Empresa = ")
           + vx::sqlNumber(L.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()) + QStringLiteral(" and A.ID_Nota_Fiscal = ")
           + vx::sqlNumber(L.fieldByName(QStringLiteral("NF_Numero"))->asInteger()) + QStringLiteral(" and A.ID_Terceiro = ")
           + vx::sqlNumber(L.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()) + QStringLiteral(" and A.Data_Emissao_NF_Fat >= ")
           + vx::sqlDate(emissao) + QStringLiteral(" and A.Data_Emissao_NF_Fat <= ") + vx::sqlPeriodEnd(emissao);
}

int T::Codigo_Produto_Retorno_Beneficiamento(const vx::ClientDataSet &L)
{
    using namespace Blocos_A_C_Contribuicoes;
    const QString numero = vx::sqlNumber(L.fieldByName(QStringLiteral("Numero_Documento"))->asInteger());
    // The path depends on the direction. An exit goes from its return rows to the receipt items
    // given back; an entry goes from its receipt to the items of the invoices it returns. Top 1
    // needs the Order By: with several products the lowest keys decide, so the choice does not
    // vary between runs.
    const QString sentenca =
        texto(L, "Tipo_de_Documento") == QLatin1String("S")
            ? QStringLiteral("Select Top 1 I.ID_Produto  From FA_Nota_Fiscal_Retorno R  Inner Join CO_Recebimento_Item I"
                             " On I.ID_Recebimento = R.ID_Recebimento and I.ID_Recebimento_Item = R.ID_Recebimento_Item  Where R.ID_Serie = ")
                  + vx::sqlNumber(L.fieldByName(QStringLiteral("Serie_Documento"))->asInteger()) + QStringLiteral(" and R.ID_Nota_Fiscal = ")
                  + numero + QStringLiteral("  Order By R.ID_Recebimento, R.ID_Recebimento_Item")
            : QStringLiteral("Select Top 1 I.ID_Produto_Item_Fat  From CO_Recebimento_Retorno R  Inner Join FA_Nota_Fiscal_Item I"
                             " On I.ID_Serie = R.ID_Serie and I.ID_Nota_Fiscal = R.ID_Nota_Fiscal  Where R.ID_Recebimento = ")
                  + numero + QStringLiteral("  Order By R.ID_Serie, R.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item");
    return int(Converter_Texto_em_Variant(Select_Generico_Valor_SLF(sentenca)).toLongLong());
}

QString T::Descricao_Produto_Retorno_Beneficiamento(int ID_Produto)
{
    return Select_Generico_Valor_SLF(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(ID_Produto));
}

void T::Escrever_Itens_C170(Arquivo_SPED &Arquivo)
{
    using namespace Blocos_A_C_Contribuicoes;
    const vx::ClientDataSet &L = cdsLF_Mercadoria;
    Selecionar_Itens_Documento();
    const vx::ClientDataSet &I = cdsFA_Nota_Fiscal_Item;
    const bool contabilizado = Contabilizado_pelos_Lancamentos(Periodo_Inicial);
    // The divisor for Cota_Item: a total of 1500 with 50 of IPI and 450 of returned goods leaves
    // 1000. It matters only in ledger periods.
    const vx::Decimal liquido = valor(L, "Valor_Total_NF") - valor(L, "VL_IPI") - valor(L, "Valor_Mercadoria_Retorno");
    int numero_item = 0;
    // Sums of what was written so far, as Limitar_Item needs them; they start at zero for each
    // document and grow only after the limit is applied.
    vx::Decimal escrito_pis, escrito_cofins;
    QString primeiro_digito_cfop;
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        ++numero_item;
        vx::Decimal pis = contabilizado ? Cota_Item(valor(I, "VL_BC_PIS"), PIS_Documento, liquido, numero_item == 1) : valor(I, "PIS_Valor");
        vx::Decimal cofins =
            contabilizado ? Cota_Item(valor(I, "VL_BC_COFINS"), COFINS_Documento, liquido, numero_item == 1) : valor(I, "COFINS_Valor");
        // The limit holds for the items' own amounts of later periods too, so under a positive
        // document amount the C170 lines do not add up to more than that amount rounded.
        pis = Limitar_Item(pis, PIS_Documento, escrito_pis);
        cofins = Limitar_Item(cofins, COFINS_Documento, escrito_cofins);
        escrito_pis += pis;
        escrito_cofins += cofins;
        const QString cfop = texto(I, "CFOP").trimmed();
        const vx::Decimal qtd = valor(I, "QTD");
        // Ledger periods use the two default codes; later periods have one stored code per item,
        // which serves PIS and COFINS alike.
        const QString cst_pis = contabilizado ? Retornar_CST_PIS_Padrao() : texto(I, "Codigo_PIS_COFINS_CST").trimmed();
        const QString cst_cofins = contabilizado ? Retornar_CST_COFINS_Padrao() : cst_pis;
        // Thirty-six fields by position. A quantity of zero or less is left empty, and the CFOP
        // goes out twice, as stored and without punctuation: 5.102, then 5102.
        Arquivo.Escrever_Registro(
            QStringLiteral("C170"),
            {Preencher_Zeros_Esquerda(QString::number(numero_item), 3), texto(I, "COD_ITEM").trimmed(), Remover_Acentos(texto(I, "DESCR_COMPL").trimmed()),
             qtd > vx::Decimal() ? Arquivo_SPED::Valor(qtd, QStringLiteral("########0.000")) : QString(), texto(I, "UNID_INV").trimmed(),
             montante(I, "VL_ITEM"), QString(), texto(I, "IND_MOV"), Preencher_Zeros_Esquerda(texto(I, "CST_ICMS"), 3), cfop,
             Remover_Pontuacao(cfop).trimmed(), montante(I, "VL_BC_ICMS"), montante(I, "ALIQ_ICMS"), montante(I, "VL_ICMS"), QString(), QString(),
             QString(), texto(I, "IND_APUR"), Preencher_Zeros_Esquerda(texto(I, "CST_IPI"), 2), QString(), montante(I, "VL_BC_IPI"),
             montante(I, "ALIQ_IPI"), montante(I, "VL_IPI"), cst_pis, montante(I, "VL_BC_PIS"), montante(I, "Percentual_PIS"), QString(), QString(),
             Arquivo_SPED::Valor(pis), cst_cofins, montante(I, "VL_BC_COFINS"), montante(I, "Percentual_COFINS"), QString(), QString(),
             Arquivo_SPED::Valor(cofins), QString()});
        // Overwritten at each item, so after the loop it holds the digit of the last one; the
        // return line builds its CFOP on it.
        primeiro_digito_cfop = cfop.left(1);
    }
    // Without items there is no digit to build a CFOP on, so a return then gets no line.
    if (!Retorno_Beneficiamento || numero_item == 0)
        return;

    ++numero_item;
    const bool saida = texto(L, "Tipo_de_Documento") == QLatin1String("S");
    // The codes depend only on the direction. PIS and COFINS share one, and the line's IPI, PIS
    // and COFINS bases, rates and amounts are zero, so it leaves the sums of the items as they
    // are.
    const QString cst_ipi = saida ? QStringLiteral("55") : QStringLiteral("05");
    const QString cst_pis = saida ? QStringLiteral("08") : QStringLiteral("74");
    const int produto = Codigo_Produto_Retorno_Beneficiamento(L);
    const vx::Decimal retorno = valor(L, "Valor_Mercadoria_Retorno");
    vx::Decimal base, aliquota, icms;
    // Stands when the test below fails: with the 0 put before it the line shows 050, and ICMS
    // base, rate and amount stay zero.
    QString final_cst = QStringLiteral("50");
    const int recebimento = int(L.fieldByName(QStringLiteral("Numero_Documento"))->asInteger());
    // The direction is tested first because Numero_Documento is a receipt number only for an
    // entry. When the receipt holds that product, the returned goods become the base: 450.00 at 18
    // gives 81.00, and the code turns to 000.
    if (!saida && Verificar_Produto_no_Recebimento(recebimento, Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento())) {
        aliquota = Retornar_Aliquota_ICMS_do_Recebimento(recebimento);
        base = retorno;
        icms = base * aliquota / vx::Decimal(100);
        final_cst = QStringLiteral("00");
    }
    const QString zero = Arquivo_SPED::Valor(vx::Decimal());
    // An exit whose last item has CFOP 5124 gives 5 and 902, so 5902; an entry with 1125 gives
    // 1925.
    const QString cfop = primeiro_digito_cfop + Sufixo_CFOP_Retorno;
    // One line stands for all the returned goods: quantity and unit are fixed texts and the value
    // is the whole return. It needs the same 36 places as the item lines above.
    Arquivo.Escrever_Registro(
        QStringLiteral("C170"),
        {Preencher_Zeros_Esquerda(QString::number(numero_item), 3), Arquivo_SPED::Codigo_Produto(produto, Periodo_Inicial),
         Remover_Acentos(Descricao_Produto_Retorno_Beneficiamento(produto).trimmed()), QStringLiteral("1,000"), QStringLiteral("TON"),
         Arquivo_SPED::Valor(retorno), QString(), QStringLiteral("1"), QStringLiteral("0") + final_cst, cfop, cfop, Arquivo_SPED::Valor(base),
         Arquivo_SPED::Valor(aliquota), Arquivo_SPED::Valor(icms), QString(), QString(), QString(), QStringLiteral("0"), cst_ipi, QString(), zero,
         zero, zero, cst_pis, zero, zero, QString(), QString(), zero, cst_pis, zero, zero, QString(), QString(), zero, QString()});
}
