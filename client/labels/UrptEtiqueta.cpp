/*
 * Turns the fields of one label into EPL2 commands and sends them to a label printer's port. The
 * caller fills the fields of the wanted layout, sets Tipo_Etiqueta and the port names, then calls
 * Execute, which validates, builds the complete list of command lines and hands it to
 * Gravar_Linhas. The list is finished before the port is opened, so a select that throws while a
 * layout is being built leaves the printer untouched. Positions in the commands are printer dots,
 * and the layouts share the small helpers below for quoting, padding and weights. The text
 * functions after them stand outside the class, so that other label code can format lots, weights
 * and barcodes the same way.
 */
#include "client/labels/UrptEtiqueta.h"

#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/Decimal.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Pause.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

#include <exception>

namespace {

// The customers whose CNPJ starts with this root get the label with weight and purchase
// order barcodes.
const QString kRaizCnpjLayoutEspecial = QStringLiteral("22541783");
// The company's legal name printed beside its name on the customer label.
const QString kRazaoSocialEmpresa = QStringLiteral("Vandrelux Comércio de Aços Ltda.");

const int kPausaAntesDeAbrir = 600;  // ms, customer and addressing labels
const int kPausaAntesDeFechar = 2000; // ms, every label: the printer takes the bytes

// Encodes as Windows-1252. The layouts use it for digits, dates, codes and text already stripped
// of accents, where the bytes are the same as in code page 850, and also for some descriptions.
QByteArray ansi(const QString &texto)
{
    return vx::encode(texto, vx::Charset::Windows1252);
}

// A text or barcode command with its data between double quotes.
QByteArray comando(const char *parametros, const QByteArray &dados)
{
    // Example: "A15,376,0,3,1,1,N" with the data Lote becomes A15,376,0,3,1,1,N,"Lote". In an A
    // (text) or B (barcode) command the first two numbers are the x and y of the field. The line
    // end is not added here but in Gravar_Linhas.
    return QByteArray(parametros) + ",\"" + dados + '"';
}

QString zeros(qint64 numero, int tamanho)
{
    // The size is a minimum width: 42 padded to 6 gives 000042, while 1234567 padded to 6 keeps
    // its seven digits.
    return Preencher_Zeros_Esquerda(QString::number(numero), tamanho);
}

QString textoPeso(double peso, const QString &unidade)
{
    // The zeros of the mask keep three decimals even for a whole weight, and the unit follows
    // after one space.
    return vx::formatFloat(QStringLiteral("###,##0.000"), peso) + QLatin1Char(' ') + unidade;
}

// The box every label of the process printer starts with.
QList<QByteArray> cabecalhoProcesso()
{
    // The empty first entry goes out as a bare line end, which finishes a command left incomplete
    // in the printer before N clears the image buffer. R32,0 shifts the origin 32 dots to the
    // right, so the box and the fields added by the layouts are placed relative to it. The caller
    // gets its own list and appends to it.
    return {QByteArray(), "N", "D12", "R32,0", "X15,20,6,740,370"};
}

} // namespace

// ---- Shared texts ----

QByteArray Converter_Acentos_CP850(const QString &Texto)
{
    QByteArray bytes;
    bytes.reserve(Texto.size());
    for (const QChar c : Texto) {
        // Zero marks a character without a mapping. That works because none of the bytes below is
        // zero; a new case must keep to this.
        char cp850 = 0;
        switch (c.unicode()) {
        case 0x00C1: cp850 = char(0xB5); break; // Á
        case 0x00E1: cp850 = char(0xA0); break; // á
        case 0x00C3: cp850 = char(0xC7); break; // Ã
        case 0x00E3: cp850 = char(0xC6); break; // ã
        case 0x00C9: cp850 = char(0x90); break; // É
        case 0x00E9: cp850 = char(0x82); break; // é
        case 0x00CD: cp850 = char(0xD6); break; // Í
        case 0x00ED: cp850 = char(0xA1); break; // í
        case 0x00D3: cp850 = char(0xE0); break; // Ó
        case 0x00F3: cp850 = char(0xA2); break; // ó
        case 0x00D5: cp850 = char(0xE5); break; // Õ
        case 0x00F5: cp850 = char(0xE4); break; // õ
        case 0x00DA: cp850 = char(0xE9); break; // Ú
        case 0x00FA: cp850 = char(0xA3); break; // ú
        case 0x00C7: cp850 = char(0x80); break; // Ç
        case 0x00E7: cp850 = char(0x87); break; // ç
        default: break;
        }
        // The test is for non-zero, not for positive: the mapped bytes are above 0x7F and are
        // negative where char is signed.
        if (cp850)
            bytes.append(cp850);
        else
            bytes.append(ansi(QString(c)));
    }
    return bytes;
}

bool Data_Etiqueta_Informada(const QDateTime &Data)
{
    // The time of day is ignored, so the zero date counts as not informed whatever its time.
    return Data.isValid() && Data.date() != vx::zeroDate();
}

QString Formatar_Lote_Etiqueta(const QString &Serie_Lote, qint64 ID_Lote)
{
    // The series is used exactly as given. A series padded with spaces keeps them between letter
    // and number, so a caller that wants them gone must trim first, as the production-order layout
    // does for its readable text.
    return Serie_Lote + zeros(ID_Lote, 6);
}

QString Formatar_Peso_Codigo_de_Barras(double Peso)
{
    // Rounding comes before the multiplication, so the product is already whole and toInt64 has
    // nothing to cut off. Ties: 0.0625 becomes 0.062 and prints 0000062, while 1.1875 becomes
    // 1.188 and prints 0001188. From 10000 upwards the result has more than 7 digits and makes the
    // barcode longer.
    const vx::Decimal gramas = vx::Decimal::fromDouble(Peso, vx::Decimal::MaxScale)
                                   .round(3, vx::Rounding::HalfEven) * vx::Decimal(1000);
    return zeros(gramas.toInt64(), 7);
}

QString Codigo_de_Barras_Processo(const QString &Serie_Lote, qint64 ID_Lote, double Peso_Liquido)
{
    // The parts are joined without a separator: series A, lot 123 and weight 1.2346 give
    // A0001230001235.
    return Formatar_Lote_Etiqueta(Serie_Lote, ID_Lote) + Formatar_Peso_Codigo_de_Barras(Peso_Liquido);
}

// ---- The writer ----

TrptEtiqueta::TrptEtiqueta(QObject *owner) : QObject(owner)
{
    Clear_Campos();
}

// The production-order and addressing fields and the two port names keep their values. Code that
// reuses the writer for those two layouts must therefore assign their fields again itself.
void TrptEtiqueta::Clear_Campos()
{
    Tipo_Etiqueta = teNao_Informado;
    Campos_Cliente = TCampos_Cliente();
    Campos_Processo = TCampos_Processo();
}

bool TrptEtiqueta::Execute()
{
    if (Tipo_Etiqueta == teNao_Informado) {
        vx::information(QStringLiteral("É necessário escolher o tipo de etiqueta para imprimir."));
        return false;
    }
    // Validation comes before the layout is built, so an incomplete label costs no server query
    // and does not open the port.
    const QString recusa = Validar_Campos();
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return false;
    }
    QList<QByteArray> linhas;
    // Only the building of the lines is covered by this try. Gravar_Linhas runs after it and
    // reports port failures itself, so the user sees one message per failed label.
    try {
        switch (Tipo_Etiqueta) {
        case teCliente: linhas = Gerar_Etiqueta_Cliente_EPL(); break;
        case teProcesso: linhas = Gerar_Etiqueta_Processo_EPL(); break;
        case teOrdem_de_Producao: linhas = Gerar_Etiqueta_Ordem_Producao_EPL(); break;
        case teEnderecamento: linhas = Gerar_Etiqueta_Enderecamento_EPL(); break;
        case teNao_Informado: break;
        }
    } catch (const std::exception &e) {
        vx::error(QStringLiteral("Erro na Impressão da Etiqueta.\r") + vx::exceptionText(e));
        return false;
    }
    // The same flag picks the port and asks for the pause before opening: customer and addressing
    // labels share one printer, process and production-order labels the other.
    const bool impressoraCliente = Tipo_Etiqueta == teCliente || Tipo_Etiqueta == teEnderecamento;
    return Gravar_Linhas(impressoraCliente ? Impressora_Etiqueta_Cliente_Gerar_Etiquetas
                                           : Impressora_Etiqueta_Processo_Gerar_Etiquetas,
                         linhas, impressoraCliente);
}

// Stops at the first missing field, so the user is told of one at a time, in the order of the
// checks. Zero in a number or weight means not informed, since that is the default of the field
// structures.
QString TrptEtiqueta::Validar_Campos() const
{
    const QString prefixo = QStringLiteral("Para imprimir a etiqueta é obrigatório informar ");
    const QString lote = prefixo + QStringLiteral("o Lote.");
    const QString peso = prefixo + QStringLiteral("o Peso Líquido.");
    const QString unidade = prefixo + QStringLiteral("o Código da Unidade de Peso.");
    const QString material = prefixo + QStringLiteral("a Descrição do Material.");
    switch (Tipo_Etiqueta) {
    case teCliente: {
        const TCampos_Cliente &c = Campos_Cliente;
        if (c.Serie_Lote.trimmed().isEmpty() || c.ID_Lote == 0)
            return lote;
        if (c.Peso_Liquido == 0)
            return peso;
        if (c.Codigo_Unidade.trimmed().isEmpty())
            return unidade;
        if (c.ID_Pedido_Venda == 0)
            return prefixo + QStringLiteral("o Pedido de Venda.");
        if (c.ID_Pedido_Venda_Item == 0)
            return prefixo + QStringLiteral("o Item do Pedido de Venda.");
        if (!Data_Etiqueta_Informada(c.Data_Entrega_Item_PV))
            return prefixo + QStringLiteral("a Data de Entrega do Pedido de Venda.");
        if (c.Descricao_Material.trimmed().isEmpty())
            return material;
        if (c.Nome_Cliente.trimmed().isEmpty())
            return prefixo + QStringLiteral("o Nome do Cliente.");
        return {};
    }
    case teProcesso: {
        const TCampos_Processo &p = Campos_Processo;
        if (p.Serie_Lote.trimmed().isEmpty() || p.ID_Lote == 0)
            return lote;
        if (p.Peso_Liquido == 0)
            return peso;
        if (p.Codigo_Unidade.trimmed().isEmpty())
            return unidade;
        if (p.Descricao_Material.trimmed().isEmpty())
            return material;
        return {};
    }
    // Only the child lot is required here. An empty destination, owner or trade name still prints,
    // with nothing after its heading.
    case teOrdem_de_Producao:
        if (Campos_Ordem_Producao.Serie_Lote_Filho.trimmed().isEmpty() || Campos_Ordem_Producao.ID_Lote_Filho == 0)
            return lote;
        return {};
    // The addressing label has no required field, and Execute turns away teNao_Informado before
    // calling this method.
    case teEnderecamento:
    case teNao_Informado:
        break;
    }
    return {};
}

// Finds the customer through the sales order, not through the name on the label, so
// ID_Pedido_Venda must be filled. It runs a select, and a failure there ends up in the catch of
// Execute.
bool TrptEtiqueta::Cliente_Com_Layout_Especial() const
{
    const QString terceiro = Select_Generico_Valor_SVD(
        QStringLiteral("Select ID_Terceiro  From VD_Pedido  Where ID_Pedido_Venda = ")
        + vx::sqlNumber(Campos_Cliente.ID_Pedido_Venda));
    // An answer that is empty or not a number becomes third party 0.
    const int idTerceiro = int(vx::strToIntDef(terceiro.trimmed(), 0));
    // The first eight digits of a CNPJ are shared by the branches of one company, so the layout
    // applies to each of them. The comparison expects plain digits: punctuation within the first
    // eight characters would make it fail.
    return Retornar_CNPJ_CPF_Terceiro(idTerceiro).left(8) == kRaizCnpjLayoutEspecial;
}

QList<QByteArray> TrptEtiqueta::Gerar_Etiqueta_Cliente_EPL()
{
    const TCampos_Cliente &c = Campos_Cliente;
    const QString lote = c.ID_Lote > 0 ? Formatar_Lote_Etiqueta(c.Serie_Lote, c.ID_Lote) : QString();
    // Order 42, item 1 prints as 000042 / 001.
    const QString pedido = c.ID_Pedido_Venda > 0
                               ? zeros(c.ID_Pedido_Venda, 6) + QStringLiteral(" / ") + zeros(c.ID_Pedido_Venda_Item, 3)
                               : QString();
    const QString pesoLiquido = textoPeso(c.Peso_Liquido, c.Codigo_Unidade);
    const QString pesoBruto = textoPeso(c.Peso_Bruto, c.Codigo_Unidade);
    const QString entrega = vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), c.Data_Entrega_Item_PV);
    // Lot, net weight, order, item and delivery date run together without separators. Lot A000123
    // with 1.2346, order 42, item 1 and 5 January 2016 gives A000123 0001235 000042 001 20160105,
    // written without the spaces. The same text is printed under the bars, so both commands must
    // use this one value.
    const QString codigoBarras = c.Serie_Lote + zeros(c.ID_Lote, 6) + Formatar_Peso_Codigo_de_Barras(c.Peso_Liquido)
                                 + zeros(c.ID_Pedido_Venda, 6) + zeros(c.ID_Pedido_Venda_Item, 3)
                                 + vx::formatDateTime(QStringLiteral("yyyymmdd"), c.Data_Entrega_Item_PV);
    // The leading spaces set this text apart from the heading "Destino / Cliente", which it
    // follows on the same printed line.
    const QString loteFornecedor = c.Numero_Lote_Fornecedor.isEmpty()
                                       ? QString()
                                       : QStringLiteral("      N Lote Fornec: ") + c.Numero_Lote_Fornecedor;
    // Asked once and kept, because the answer decides three separate parts of the layout and costs
    // a query.
    const bool especial = Cliente_Com_Layout_Especial();

    QList<QByteArray> l;
    // I8,1 selects code page 850, the one Converter_Acentos_CP850 writes its bytes for, so it has
    // to come before the text commands.
    l << "I8,1,001" << "N" << "D12" << comando("A25,10,0,3,2,1,N", "Vandrelux")
      << comando("A290,11,0,3,1,1,N", Converter_Acentos_CP850(kRazaoSocialEmpresa)) << "LO2,40,800,10"
      << comando("A15,53,0,3,1,1,N", "Destino / Cliente" + ansi(loteFornecedor))
      << comando("A15,83,0,4,2,2,N", Converter_Acentos_CP850(c.Nome_Cliente))
      << comando("A15,142,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Código Mat. Cliente")))
      << comando("A15,171,0,3,1,1,N", ansi(c.Cod_Material_Cliente));
    // Heading and value are added together, so a customer without a part code gets neither. The
    // blocks for Volume_Usina and Codigo_MP_Cliente work the same way.
    if (!c.Codigo_Peca_Cliente.trimmed().isEmpty())
        l << comando("A320,142,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Cód. Peça Cliente")))
          << comando("A320,171,0,3,1,1,N", ansi(c.Codigo_Peca_Cliente));
    // In the special layout the purchase order moves to the bottom row, where it also gets a
    // barcode. This row then holds the pieces and bundles at x 450 and 650, so the two variants
    // must not both be added.
    if (!especial)
        l << comando("A550,142,0,2,1,1,N", "Ped. Compra Cliente")
          << comando("A550,171,0,3,1,1,N", ansi(c.Pedido_Compra_Cliente));
    // The description has a single line; characters after the 61st are dropped.
    l << comando("A15,204,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Descrição")))
      << comando("A15,229,0,3,1,1,N", ansi(c.Descricao_Material.left(61)));
    if (!c.Volume_Usina.trimmed().isEmpty())
        l << comando("A15,260,0,2,1,1,N", "Volume Usina")
          << comando("A15,285,0,3,1,1,N", Converter_Acentos_CP850(c.Volume_Usina));
    if (!c.Codigo_MP_Cliente.trimmed().isEmpty())
        l << comando("A430,260,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Cód MP. Cliente")))
          << comando("A430,285,0,3,1,1,N", Converter_Acentos_CP850(c.Codigo_MP_Cliente));
    // The barcode command ends in N, which prints no readable text, so a text command repeats the
    // value. The bars start at y 376 and are 63 high, ending at 439, just above the text at 450.
    l << comando("A15,320,0,2,1,1,N", "PV / Item (Interno)") << comando("A15,345,0,3,1,1,N", ansi(pedido))
      << comando("A335,320,0,2,1,1,N", "Data Entrega") << comando("A335,345,0,3,1,1,N", ansi(entrega))
      << comando("A555,320,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Cód. Embalagem")))
      << comando("A555,345,0,3,1,1,N", ansi(c.Codigo_Embalagem))
      << comando("A15,376,0,3,1,1,N", "Lote") << comando("A15,411,0,4,2,2,N", ansi(lote))
      << comando("B330,376,0,1,2,6,63,N", ansi(codigoBarras)) << comando("A343,450,0,3,1,1,N", ansi(codigoBarras))
      << comando("A20,480,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Peso Líquido")))
      << comando("A20,510,0,3,1,1,N", ansi(pesoLiquido));
    if (especial)
        l << comando("B20,550,0,1,2,6,63,N", ansi(Formatar_Peso_Codigo_de_Barras(c.Peso_Liquido)));
    l << comando("A230,480,0,2,1,1,N", "Peso Bruto") << comando("A230,510,0,3,1,1,N", ansi(pesoBruto));
    const QByteArray pecas = Converter_Acentos_CP850(QStringLiteral("N Peças"));
    if (especial) {
        // The text and the barcode use the same shortened value, so what is read and what is
        // scanned agree even for an order longer than 15 characters.
        const QByteArray pedidoCompra = ansi(c.Pedido_Compra_Cliente.left(15));
        l << comando("B230,550,0,1,2,6,63,N", ansi(Formatar_Peso_Codigo_de_Barras(c.Peso_Bruto)))
          << comando("A450,142,0,2,1,1,N", pecas) << comando("A450,171,0,3,1,1,N", QByteArray::number(c.Numero_de_Pecas))
          << comando("A650,142,0,2,1,1,N", "N Fardos")
          << comando("A650,171,0,3,1,1,N", QByteArray::number(c.Numero_de_Fardos))
          << comando("A460,480,0,2,1,1,N", "Ped. Compra Cliente") << comando("A460,510,0,3,1,1,N", pedidoCompra)
          << comando("B460,550,0,1,2,6,63,N", pedidoCompra);
    } else {
        l << comando("A480,480,0,2,1,1,N", pecas) << comando("A480,510,0,3,1,1,N", QByteArray::number(c.Numero_de_Pecas))
          << comando("A640,480,0,2,1,1,N", "N Fardos")
          << comando("A640,510,0,3,1,1,N", QByteArray::number(c.Numero_de_Fardos))
          << comando("A20,554,0,2,1,1,N", Converter_Acentos_CP850(QStringLiteral("Responsável")))
          << comando("A20,584,0,3,1,1,N", Converter_Acentos_CP850(c.Descricao_Entidade_Responsavel));
        // Only this branch prints the week and year, so the query is left out for the special
        // layout. A blank answer adds no command.
        const QString semanaAno = Retornar_Semana_Ano_Primeiro_Movimento_Lote(c.Serie_Lote, c.ID_Lote);
        if (!semanaAno.trimmed().isEmpty())
            l << comando("A540,554,0,3,1,1,N", ansi(semanaAno));
    }
    // The commands before this one only draw into the printer's image buffer; P1 prints one copy
    // of it and has to stay last.
    l << "P1";
    return l;
}

QList<QByteArray> TrptEtiqueta::Gerar_Etiqueta_Processo_EPL()
{
    const TCampos_Processo &p = Campos_Processo;
    const QString semanaAno = Retornar_Semana_Ano_Primeiro_Movimento_Lote(p.Serie_Lote, p.ID_Lote);
    const QString lote = Formatar_Lote_Etiqueta(p.Serie_Lote, p.ID_Lote);
    const QString peso = textoPeso(p.Peso_Liquido, p.Codigo_Unidade);
    // Built from the untrimmed series and the unformatted weight, not from the texts printed above
    // it, which carry a unit and separators.
    const QString codigoBarras = Codigo_de_Barras_Processo(p.Serie_Lote, p.ID_Lote, p.Peso_Liquido);

    QList<QByteArray> l = cabecalhoProcesso();
    l << comando("A35,30,0,3,1,1,N", "Lote:") << comando("A35,53,0,4,2,2,N", ansi(lote)) << "LO280,22,3,75"
      << comando("A294,30,0,3,1,1,N", "N Fardos:") << comando("A336,59,0,4,1,1,N", QByteArray::number(p.Numero_de_Fardos))
      << "LO500,22,3,75" << comando("A512,30,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Peso Líquido:")))
      << comando("A566,61,0,4,1,1,N", ansi(peso)) << "LO22,100,738,4"
      << comando("A35,110,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Descrição:")))
      << comando("A35,140,0,4,1,1,N", ansi(p.Descricao_Material.left(51))) << "LO22,180,738,4"
      << comando("A35,192,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Próximo Processo:")))
      << comando("A35,218,0,4,1,1,N", ansi(p.Descricao_Proximo_Processo));
    if (!p.Numero_Lote_Fornecedor.trimmed().isEmpty())
        l << comando("A35,255,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Número Lote Fornecedor")))
          << comando("A35,285,0,4,1,1,N", Converter_Acentos_CP850(p.Numero_Lote_Fornecedor.left(30)));
    l << comando("A35,500,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Responsável")))
      << comando("A35,520,0,2,1,1,N", Converter_Acentos_CP850(p.Descricao_Entidade_Responsavel))
      << comando("B480,255,0,1,2,6,63,N", ansi(codigoBarras)) << comando("A480,332,0,3,1,1,N", ansi(codigoBarras));
    // Each line of the observation is 30 dots below the previous one, from y 420. An observation
    // of 120 characters gives three lines of 50, 50 and 20 characters at 420, 450 and 480; the
    // second loop condition stops there, so no empty line is sent. The cut is by position and may
    // split a word.
    if (!p.Observacao_Lote.trimmed().isEmpty()) {
        l << "LO22,360,738,4" << comando("A35,390,0,3,1,1,N", Converter_Acentos_CP850(QStringLiteral("Observação:")));
        // Six lines of 50 characters at most; the rest of a longer observation is not printed.
        for (int linha = 0; linha < 6 && linha * 50 < p.Observacao_Lote.size(); ++linha)
            l << comando(QByteArray("A35," + QByteArray::number(420 + linha * 30) + ",0,3,1,1,N").constData(),
                         ansi(p.Observacao_Lote.mid(linha * 50, 50)));
    }
    if (!semanaAno.trimmed().isEmpty())
        l << comando("A539,389,0,3,1,1,N", ansi(semanaAno));
    // With its accents removed the owner's name can go through ansi and still match the printer's
    // code page.
    if (!p.Proprietario_Lote.trimmed().isEmpty())
        l << comando("A35,550,0,3,1,1,N", ansi(QStringLiteral("Proprietario: ") + Remover_Acentos(p.Proprietario_Lote)));
    l << "P1";
    return l;
}

QList<QByteArray> TrptEtiqueta::Gerar_Etiqueta_Ordem_Producao_EPL()
{
    const TCampos_Ordem_Producao &o = Campos_Ordem_Producao;
    const QString semanaAno = Retornar_Semana_Ano_Primeiro_Movimento_Lote(o.Serie_Lote_Filho, o.ID_Lote_Filho);
    const QString loteFilho = Formatar_Lote_Etiqueta(o.Serie_Lote_Filho, o.ID_Lote_Filho);
    // The trimmed form is for the readable lot and the product lookup. The barcode and the text
    // below it take the untrimmed one.
    const QString loteFilhoSerieAparada = Formatar_Lote_Etiqueta(o.Serie_Lote_Filho.trimmed(), o.ID_Lote_Filho);
    // Prints from the first parenthesis on: "Pedido 42 (Cliente)" becomes "(Cliente)". Without a
    // parenthesis the whole text is kept.
    const qsizetype parenteses = o.Descricao_Destino.indexOf(QLatin1Char('('));
    const QString destino = parenteses < 0 ? o.Descricao_Destino : o.Descricao_Destino.mid(parenteses);
    const QString dimensoes = Montar_Descricao_Produto_do_Lote(loteFilhoSerieAparada);

    QList<QByteArray> l = cabecalhoProcesso();
    l << comando("A35,30,0,3,1,1,N", "OP/Processo:")
      << comando("A35,53,0,4,2,2,N", ansi(zeros(o.ID_Ordem_Producao, 6) + QLatin1Char('/') + zeros(o.ID_Ordem_Producao_Processo, 2)))
      << comando("B540,30,0,1,2,6,63,N", ansi(loteFilho)) << comando("A540,107,0,3,1,1,N", ansi(loteFilho))
      << comando("A35,225,0,4,2,2,N", ansi(Remover_Acentos(o.Nome_Fantasia)))
      << comando("A35,110,0,3,1,1,N", "Lote Filho:") << comando("A35,140,0,4,2,2,N", ansi(loteFilhoSerieAparada))
      << comando("A35,325,0,3,1,1,N", ansi(QStringLiteral("Destino: ") + Remover_Acentos(destino)))
      << comando("A35,350,0,3,1,1,N", ansi(QStringLiteral("Proprietario: ") + Remover_Acentos(o.Proprietario_Lote)))
      << comando("A35,500,0,3,1,1,N", "Dimensoes: ") << comando("A85,525,0,4,1,1,N", ansi(Remover_Acentos(dimensoes)));
    if (!semanaAno.trimmed().isEmpty())
        l << comando("A539,575,0,3,1,1,N", ansi(semanaAno));
    l << "P1";
    return l;
}

QList<QByteArray> TrptEtiqueta::Gerar_Etiqueta_Enderecamento_EPL()
{
    const TCampos_Enderecamento &e = Campos_Enderecamento;
    const QString nome = e.Razao_Social.trimmed();
    const bool nomeLongo = nome.size() >= 46;
    QString endereco = e.Endereco.trimmed();
    // The number is appended only to an existing street, so an empty address does not become a
    // lone comma and number. Street Rua A with number 10 gives "Rua A, 10".
    if (!endereco.isEmpty() && e.Numero > 0)
        endereco += QStringLiteral(", ") + QString::number(e.Numero);
    const QString cidade = e.Nome_Municipio.trimmed() + QStringLiteral(" - ") + e.UF.trimmed();

    QList<QByteArray> l = cabecalhoProcesso();
    l << comando("A50,50,0,4,1,1,N", Converter_Acentos_CP850(nomeLongo ? nome.left(45) : nome));
    if (nomeLongo)
        l << comando("A50,75,0,4,1,1,N", Converter_Acentos_CP850(nome.mid(45)));
    l << comando("A50,150,0,4,1,1,N", Converter_Acentos_CP850(endereco))
      << comando("A50,200,0,4,1,1,N", Converter_Acentos_CP850(e.Bairro))
      << comando("A50,250,0,4,1,1,N", Converter_Acentos_CP850(cidade)) << comando("A50,300,0,4,1,1,N", ansi(e.Cep))
      << comando("A50,350,0,4,1,1,N", Converter_Acentos_CP850(e.Departamento)) << "P1";
    return l;
}

// Sends the lines in one opening of the port and keeps the first failure for the message at the
// end. Only PrinterPortError is handled; another exception would pass through to the caller of
// Execute.
bool TrptEtiqueta::Gravar_Linhas(const QString &Impressora, const QList<QByteArray> &Linhas, bool Pausa_Antes)
{
    if (Pausa_Antes)
        vx::pause(kPausaAntesDeAbrir, vx::PauseMode::RunningEvents);
    QString falha;
    try {
        F.open(Impressora);
    } catch (const vx::PrinterPortError &e) {
        falha = e.message();
    }
    // When open fails there is nothing to write or close, so both are skipped, together with the
    // long pause.
    if (falha.isEmpty()) {
        // The first failing line ends the loop, but the pause and the close below still take
        // place, so the port is released for the next label.
        try {
            for (const QByteArray &linha : Linhas)
                F.write(linha + "\r\n");
        } catch (const vx::PrinterPortError &e) {
            falha = e.message();
        }
        // Lines already written stay with the printer, whatever happened to the rest.
        vx::pause(kPausaAntesDeFechar, vx::PauseMode::Busy);
        // A failure of close counts as a failure of the label, but it must not replace an earlier
        // write error, which is the real cause.
        try {
            F.close();
        } catch (const vx::PrinterPortError &e) {
            if (falha.isEmpty())
                falha = e.message();
        }
    }
    if (falha.isEmpty())
        return true;
    vx::error(QStringLiteral("Erro na Impressão da Etiqueta.\r") + falha);
    return false;
}
