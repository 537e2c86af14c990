/*
 * Decides whether a lot's quality certificate satisfies the limits of the material quality asked
 * for by a sales order item, and answers with a message, or with an empty text when there is no
 * objection. The lot check finds the quality, reads its limits, finds the lot that holds the
 * certificate and compares the two; the register's check compares lists its caller already has.
 * Both run through one property table, whose order also fixes the order of the selected columns.
 * Limits and values are matched by position alone, so lists must be built in that order. The lot
 * queries work on the main window's current company.
 */
#include "client/shell/Certificado_Lote.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QStringList>

#include <iterator>

namespace {

// Ties a limit pair to its certificate column and to the names used in messages. The row's
// position i is also its index in the value lists, with limits at 2i and 2i + 1, so inserting or
// moving a row shifts the layout expected from callers.
struct Propriedade {
    const char *limite;      // CQ_Qualidade_Material: <limite>_Min and <limite>_Max
    const char *certificado; // CQ_Certificado
    const char *nome;        // as the lot check's messages name it
    const char *nomeCadastro; // as the certificate register's messages name it
    bool inteira;            // compared as a whole number, else at three decimals
};

// In checking order: the first violation is the one reported.
const Propriedade propriedades[] = {
    {"Perc_Carbono", "Perc_Carbono_Certif", "Carbono (C)", "Carbono (C)", false},
    {"Perc_Manganes", "Perc_Manganes_Certif", "Manganês (Mn)", "Manganês (Mn)", false},
    {"Perc_Silicio", "Perc_Silicio_Certif", "Silício (Si)", "Silício (Si)", false},
    {"Perc_Fosforo", "Perc_Fosforo_Certif", "Fósforo (P)", "Fósforo (P)", false},
    {"Perc_Enxofre", "Perc_Enxofre_Certif", "Enxofre (S)", "Enxofre (S)", false},
    {"Perc_Aluminio", "Perc_Aluminio_Certif", "Alumínio (Al)", "Alumínio (Al)", false},
    {"Perc_Niobio", "Perc_Niobio_Certif", "Nióbio (Nb)", "Nióbio (Nb)", false},
    {"Perc_Cobre", "Perc_Cobre_Certif", "Cobre (Cu)", "Cobre (Cu)", false},
    {"Perc_Cromo", "Perc_Cromo_Certif", "Cromo (Cr)", "Cromo (Cr)", false},
    {"Perc_Titanio", "Perc_Titanio_Certif", "Titânio (Ti)", "Titânio (Ti)", false},
    {"Limite_Escoamento", "Limite_Escoamento_Certif", "Limite Escoamento", "Limite Escoamento", true},
    {"Limite_Resistencia", "Limite_Resistencia_Certif", "Limite Resistência", "Limite Resistência", true},
    {"Perc_Alongamento", "Perc_Alongamento_Certif", "Percentual Alongamento", "Percentual Alongamento", false},
    {"Embutimento", "Embutimento_Certificado", "Embutimento", "Embutimento", false},
    {"Dureza", "Dureza_Certificado", "Dureza", "Dureza", true},
    {"Perc_Ferro", "Perc_Ferro_Certif", "Ferro", "Ferro (Fe)", false},
    {"Perc_Magnesio", "Perc_Magnesio_Certif", "Magnésio", "Magnesio (Mg)", false},
    {"Perc_Zinco", "Perc_Zinco_Certif", "Zinco", "Zinco (Zn)", false},
    {"Perc_Boro", "Perc_Boro_Certif", "Boro", "Boro (B)", false},
    {"Perc_Bismuto", "Perc_Bismuto_Certif", "Bismuto", "Bismuto (Bi)", false},
    {"Perc_Chumbo", "Perc_Chumbo_Certif", "Chumbo", "Chumbo (Pb)", false},
    {"Perc_Vanadio", "Perc_Vanadio_Certif", "Vanádio", "Vanádio (V)", false},
    {"Perc_Niquel", "Perc_Niquel_Certif", "Níquel", "Níquel (Ni)", false},
    {"Perc_Galio", "Perc_Galio_Certif", "Gálio", "Gálio (Ga)", false},
    {"Perc_Berilio", "Perc_Berilio_Certif", "Berílio", "Berílio (Be)", false},
    {"Perc_Zirconio", "Perc_Zirconio_Certif", "Zircônio", "Zircônio (Zr)", false},
    {"Perc_Calcio", "Perc_Calcio_Certif", "Cálcio", "Cálcio (Ca)", false},
    {"Perc_Litio", "Perc_Litio_Certif", "Lítio", "Lítio (Li)", false},
    {"Perc_Sodio", "Perc_Sodio_Certif", "Sódio", "Sódio (Na)", false},
    {"Perc_Estanho", "Perc_Estanho_Certif", "Estanho", "Estanho (Sn)", false}
};

vx::Decimal valor(const QString &texto)
{
    return vx::strToDecimal(texto);
}

// Both sides of a comparison: whole numbers, or rounded to three decimals.
vx::Decimal comparavel(const vx::Decimal &v, bool inteira, vx::Rounding modo)
{
    // The rounding mode matters only for the three-decimal case. A value of 0.2005 against a
    // maximum of 0.2 becomes 0.201 with HalfUp and violates it, but 0.200 with HalfEven and
    // passes.
    return inteira ? vx::Decimal(v.toInt64()) : v.round(3, modo);
}

// The first property outside its limits as a message, or an empty text.
QString primeiraViolacao(const QList<vx::Decimal> &limites, const QList<vx::Decimal> &valores, bool nomesDoCadastro,
                         vx::Rounding modo)
{
    for (qsizetype i = 0; i < qsizetype(std::size(propriedades)); ++i) {
        const Propriedade &p = propriedades[i];
        // value() returns a default Decimal when a list is shorter than the table, where at()
        // would read outside it.
        const vx::Decimal minimo = comparavel(limites.value(2 * i), p.inteira, modo);
        const vx::Decimal maximo = comparavel(limites.value(2 * i + 1), p.inteira, modo);
        const vx::Decimal certificadoValor = comparavel(valores.value(i), p.inteira, modo);
        const QString nome = QString::fromUtf8(nomesDoCadastro ? p.nomeCadastro : p.nome);
        // A limit of zero means no limit, tested after rounding: a minimum of 0.0004 becomes 0.000
        // and is ignored. A property missing from the certificate is read as 0, so it fails any
        // minimum that is set.
        if (minimo > 0 && certificadoValor < minimo)
            return nome + QStringLiteral(" fora do limite mínimo estabelecido");
        if (maximo > 0 && certificadoValor > maximo)
            return nome + QStringLiteral(" fora do limite máximo estabelecido");
    }
    return {};
}

QList<vx::Decimal> decimais(const Vetor_Dinamico_Padrao &textos)
{
    QList<vx::Decimal> lista;
    for (const QString &t : textos)
        lista << valor(t);
    return lista;
}

// Processing-service orders (type 6) may take lots without a certificate.
bool pedidoDeBeneficiamento(int idPedidoVenda)
{
    const QString tipo = Select_Generico_Valor_SVD(
        QStringLiteral("Select ID_Tipo_Pedido_Venda  From VD_Pedido  Where ID_Pedido_Venda = ") + QString::number(idPedidoVenda));
    // An order that is not found gives an empty text and counts as not being of type 6. The blank
    // test has to come first, as strToInt is given no default to fall back on.
    return !tipo.trimmed().isEmpty() && vx::strToInt(tipo) == 6;
}

} // namespace

// Returns an empty text when the lot may be used, which includes the cases where there is nothing
// to check: no certificate wanted, no quality defined or no limits set.
QString Validar_Certificado_Qualidade_do_Lote(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QString &Serie_Lote,
                                              int ID_Lote)
{
    const QString item = QStringLiteral("  Where I.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda_Item = %2")
                             .arg(ID_Pedido_Venda)
                             .arg(ID_Pedido_Venda_Item);
    const Vetor_Dinamico_Padrao itemPedido = Select_Generico_Linha_SCQ(
        QStringLiteral("Select IsNull(I.ID_Qualidade_Material_PV, 0), I.Emitir_Certificado  From VD_Pedido_Item I") + item);
    // An item marked N skips the whole check. A missing item does not stop here, but it ends up
    // without a quality below and is accepted there.
    if (!itemPedido.isEmpty() && itemPedido.value(1) == QLatin1String("N"))
        return {};

    qint64 qualidade = itemPedido.isEmpty() ? 0 : vx::strToIntDef(itemPedido.value(0), 0);
    // The quality given on the order item takes precedence; the product's own quality is used only
    // when the item has none.
    if (qualidade <= 0) {
        const QString doProduto = Select_Generico_Valor_SCQ(
            QStringLiteral("Select IsNull(P.ID_Qualidade_Material, 0)  From VD_Pedido_Item I, CE_Produto P"
                           "  Where P.ID_Produto = I.ID_Produto    and I.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda_Item = %2")
                .arg(ID_Pedido_Venda)
                .arg(ID_Pedido_Venda_Item));
        qualidade = vx::strToIntDef(doProduto, 0);
    }
    if (qualidade <= 0)
        return {};

    // Both select lists come from the property table, so the 60 limit columns (minimum and maximum
    // by turns) and the 30 certificate columns line up with the comparison. IsNull turns an unset
    // limit into 0, which means no limit.
    QStringList colunasLimites, colunasCertificado;
    for (const Propriedade &p : propriedades) {
        colunasLimites << QStringLiteral("IsNull(%1_Min, 0)").arg(QLatin1String(p.limite))
                       << QStringLiteral("IsNull(%1_Max, 0)").arg(QLatin1String(p.limite));
        colunasCertificado << QStringLiteral("IsNull(%1, 0)").arg(QLatin1String(p.certificado));
    }
    const Vetor_Dinamico_Padrao limites = Select_Generico_Linha_SCQ(
        QStringLiteral("Select %1  From CQ_Qualidade_Material  Where ID_Qualidade_Material = %2")
            .arg(colunasLimites.join(QStringLiteral(", ")))
            .arg(qualidade));
    // A quality whose limits are all zero demands nothing, so a missing certificate is no
    // objection to it.
    bool possuiLimites = false;
    for (const QString &limite : limites)
        if (valor(limite) > 0)
            possuiLimites = true;

    // A lot without an origin has no certificate to read: the same as a missing one.
    const QString origem = Retornar_Lote_Origem_do_Certificado(Serie_Lote, ID_Lote);
    Vetor_Dinamico_Padrao certificado;
    // The origin is one text, such as A000123: the first character is the series and the rest the
    // number, here 123, which relies on one-character series. Certificates tied to a sales order
    // are left out, and the lowest ID_Certificado comes first.
    if (!origem.isEmpty())
        certificado = Select_Generico_Linha_SCQ(
            QStringLiteral("Select %1  From CQ_Certificado"
                           "  Where ID_Empresa = %2    and Serie_Lote = %3    and ID_Lote = %4"
                           "    and IsNull(ID_Pedido_Venda, 0) <= 0    and IsNull(ID_Pedido_Venda_Item, 0) <= 0"
                           "  Order By ID_Certificado")
                .arg(colunasCertificado.join(QStringLiteral(", ")), QString::number(frmMain->Empresa_Atual),
                     vx::sqlText(origem.left(1)), QString::number(origem.mid(1).toLongLong())));

    // The order type is tested last, so its query runs only when the lot would otherwise be
    // refused.
    if (possuiLimites && certificado.isEmpty() && !pedidoDeBeneficiamento(ID_Pedido_Venda))
        return QStringLiteral("Não existe Certificado de Qualidade Padrão cadastrado para o Lote que está sendo atribuído!!!");
    // Reached without a certificate only by an order of type 6 or a quality without limits; both
    // are accepted.
    if (!possuiLimites || certificado.isEmpty())
        return {};

    return primeiraViolacao(decimais(limites), decimais(certificado), false, vx::Rounding::HalfUp);
}

// For callers that already have the numbers. Limites must follow Colunas_Limites_Qualidade and
// Valores must follow Colunas_Propriedades_Certificado. It differs from the lot check in rounding
// half to even and in using the register's names, such as Ferro (Fe) instead of Ferro.
QString Verificar_Limites_Qualidade(const QList<vx::Decimal> &Limites, const QList<vx::Decimal> &Valores)
{
    return primeiraViolacao(Limites, Valores, true, vx::Rounding::HalfEven);
}

// Minimum and maximum stand side by side for each property, the layout that primeiraViolacao
// indexes.
QStringList Colunas_Limites_Qualidade()
{
    QStringList colunas;
    for (const Propriedade &p : propriedades)
        colunas << QString::fromLatin1(p.limite) + QStringLiteral("_Min") << QString::fromLatin1(p.limite) + QStringLiteral("_Max");
    return colunas;
}

// One column for each property, in table order, so index i here belongs to the limits at 2i and 2i
// + 1.
QStringList Colunas_Propriedades_Certificado()
{
    QStringList colunas;
    for (const Propriedade &p : propriedades)
        colunas << QString::fromLatin1(p.certificado);
    return colunas;
}

// Looks first for the lot's first parent, provided it has the same quality as the lot. Returns
// series and number as one text, or an empty text when neither query finds a lot.
QString Retornar_Lote_Origem_do_Certificado(const QString &Serie_Lote, int ID_Lote)
{
    const QString lote = QStringLiteral("L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3")
                             .arg(QString::number(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote.trimmed()),
                                  QString::number(ID_Lote));
    Vetor_Dinamico_Padrao origem = Select_Generico_Linha_SCE(
        QStringLiteral("Select P.Serie_Lote, P.ID_Lote  From CE_Lote L, CE_Lote P"
                       "  Where %1    and P.ID_Empresa = L.ID_Empresa    and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
                       "    and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote    and P.ID_Qualid_Material = L.ID_Qualid_Material")
            .arg(lote));
    // Falls back to the lots sharing that first parent and quality, taking the lowest series and
    // number; the lot itself can be the one found. A lot with no first parent recorded matches
    // nothing, since NULL equals nothing in SQL.
    if (origem.size() < 2)
        origem = Select_Generico_Linha_SCE(
            QStringLiteral("Select Top 1 O.Serie_Lote, O.ID_Lote  From CE_Lote L, CE_Lote O"
                           "  Where %1    and O.ID_Empresa = L.ID_Empresa"
                           "    and O.Primeiro_Lote_Pai_Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
                           "    and O.Primeiro_Lote_Pai_ID_Lote = L.Primeiro_Lote_Pai_ID_Lote"
                           "    and O.ID_Qualid_Material = L.ID_Qualid_Material"
                           "  Order By O.Serie_Lote, O.ID_Lote")
                .arg(lote));
    if (origem.size() < 2)
        return {};
    // Pads the number to six digits, so series A and lot 123 give A000123, the form the
    // certificate query takes apart again.
    return (origem.at(0).trimmed() + Preencher_Zeros_Esquerda(origem.at(1), 6)).trimmed();
}
