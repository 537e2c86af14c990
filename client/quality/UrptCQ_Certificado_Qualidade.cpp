/*
 * Produces the printed quality certificate. Sentenca_Impressao composes the select; the
 * constructor then takes the resulting dataset, turns it into rows of ready-made texts with
 * Montar_Linhas, and builds the page with Montar_Layout. The order matters, since the layout hands
 * those rows to the report as its source. Rows and layout are tied together only by column names,
 * so a name changed in the select, the element tables or the column list has to be changed in all
 * of them.
 */
#include "client/quality/UrptCQ_Certificado_Qualidade.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QDir>
#include <QFileInfo>

using namespace vx::report;

namespace ImpressaoCertificado {

// The page measures are written in inches and converted, since the layout works in millimetres:
// the certificate area comes to about 194.77 by 246.20 mm and the margin to 7.62 mm.
constexpr double kPolegadaMm = 25.4;
constexpr double kLarguraCertificado = 7.668 * kPolegadaMm;
constexpr double kAlturaCertificado = 9.693 * kPolegadaMm;
constexpr double kMargemCertificado = 0.3 * kPolegadaMm;
// One certificate: the heading, customer and material blocks, then one of the two
// composition sections, then the mechanical properties and the closing block.
constexpr double kAlturaCabecalhoCertificado = 70;
constexpr double kAlturaSecaoCertificado = 22;
// One certificate takes 4.8 inches, 121.92 mm, and this block gets what the heading and one
// section leave: 121.92 - 70 - 22 = 29.92 mm. Two certificates need 243.84 mm and so fit in the
// 246.20 mm page height. The sum counts a single composition section because only one is enabled
// per certificate.
constexpr double kAlturaFechamentoCertificado = 4.8 * kPolegadaMm - kAlturaCabecalhoCertificado - kAlturaSecaoCertificado;

// One cell of a composition grid: the symbol printed as its heading and the column that supplies
// the value. A null symbol marks a cell to be left out.
struct SimboloImpresso {
    const char *simbolo;
    const char *campo;
};

// Position in the array is position on paper: two lines of ten cells. Carbon steel fills fifteen,
// and the null cells pad the second line to the width both grids share.
const SimboloImpresso kGradeCarbono[2][10] = {
    {{"C", "Perc_Carbono_Certif"}, {"Mn", "Perc_Manganes_Certif"}, {"Si", "Perc_Silicio_Certif"}, {"P", "Perc_Fosforo_Certif"},
     {"S", "Perc_Enxofre_Certif"}, {"Al", "Perc_Aluminio_Certif"}, {"Nb", "Perc_Niobio_Certif"}, {"Cu", "Perc_Cobre_Certif"},
     {"Cr", "Perc_Cromo_Certif"}, {"Ti", "Perc_Titanio_Certif"}},
    {{"Ni", "Perc_Niquel_Certif"}, {"Sn", "Perc_Estanho_Certif"}, {"V", "Perc_Vanadio_Certif"}, {"B", "Perc_Boro_Certif"},
     {"Ca", "Perc_Calcio_Certif"}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}},
};

// Each column named in either grid must also be in kElementosImpressos, or the print rows would
// have no such column to show.
const SimboloImpresso kGradeAluminio[2][10] = {
    {{"Si", "Perc_Silicio_Certif"}, {"Fe", "Perc_Ferro_Certif"}, {"Cu", "Perc_Cobre_Certif"}, {"Mn", "Perc_Manganes_Certif"},
     {"Mg", "Perc_Magnesio_Certif"}, {"Cr", "Perc_Cromo_Certif"}, {"Ti", "Perc_Titanio_Certif"}, {"Zn", "Perc_Zinco_Certif"},
     {"B", "Perc_Boro_Certif"}, {"Bi", "Perc_Bismuto_Certif"}},
    {{"Pb", "Perc_Chumbo_Certif"}, {"V", "Perc_Vanadio_Certif"}, {"Ni", "Perc_Niquel_Certif"}, {"Ga", "Perc_Galio_Certif"},
     {"Be", "Perc_Berilio_Certif"}, {"Zr", "Perc_Zirconio_Certif"}, {"Ca", "Perc_Calcio_Certif"}, {"Li", "Perc_Litio_Certif"},
     {"Na", "Perc_Sodio_Certif"}, {"Sn", "Perc_Estanho_Certif"}},
};

// The union of both grids, each column once: 15 in the carbon grid plus 20 in the aluminium one,
// less the 10 they share, gives 25. Every print row carries all of them, whichever section is
// printed.
const char *const kElementosImpressos[] = {
    "Perc_Carbono_Certif", "Perc_Manganes_Certif", "Perc_Silicio_Certif", "Perc_Fosforo_Certif", "Perc_Enxofre_Certif",
    "Perc_Aluminio_Certif", "Perc_Niobio_Certif",  "Perc_Cobre_Certif",   "Perc_Cromo_Certif",   "Perc_Titanio_Certif",
    "Perc_Ferro_Certif",    "Perc_Magnesio_Certif", "Perc_Zinco_Certif",   "Perc_Boro_Certif",    "Perc_Bismuto_Certif",
    "Perc_Chumbo_Certif",   "Perc_Vanadio_Certif",  "Perc_Niquel_Certif",  "Perc_Galio_Certif",   "Perc_Berilio_Certif",
    "Perc_Zirconio_Certif", "Perc_Calcio_Certif",   "Perc_Litio_Certif",   "Perc_Sodio_Certif",   "Perc_Estanho_Certif",
};

// Only the numeric properties are listed, because Montar_Linhas formats them as numbers.
// Dobramento_Certificado also appears in the mechanical block but is copied as text.
const char *const kMecanicasImpressas[] = {"Limite_Escoamento_Certif", "Limite_Resistencia_Certif", "Perc_Alongamento_Certif",
                                  "Embutimento_Certificado", "Dureza_Certificado"};

// The texts of the two languages: Portuguese, English.
struct RotuloImpresso {
    // Serves both as the search key and as the name of the text item on the page.
    const char *nome;
    const char *portugues;
    const char *ingles;
};

// The second title line is empty in English, so the heading there reads QUALITY, a gap,
// CERTIFICATE.
const RotuloImpresso kRotulosImpressos[] = {
    {"qrlTitulo1", "CERTIFICADO", "QUALITY"},
    {"qrlTitulo2", "DE", ""},
    {"qrlTitulo3", "QUALIDADE", "CERTIFICATE"},
    {"qrlNumero", "Nº", "Nº"},
    {"qrlData", "DATA:", "Date:"},
    {"qrlLote", "LOTE:", "Bundle:"},
    {"qrlCliente", "CLIENTE:", "Customer....:"},
    {"qrlPedido_Venda", "PED. VENDAS...:", "Sale Order..:"},
    {"qrlPedido_Compra", "PED. COMPRAS:", "Buyer Order:"},
    {"qrlCodigo", "CÓDIGO............:", "Code...........:"},
    {"qrlNota_Fiscal", "NOTA FISCAL...:", "Commercial Invoice..:"},
    {"qrlDimensoes", "DIMENSÕES......:", "Nominal Dimensions:"},
    {"qrlProduto", "PRODUTO.........:", "Product.....................:"},
    {"qrlQualidade", "QUALIDADE......:", "Quality......................:"},
    {"qrlCorrida", "CORRIDA..........:", "Heat No....................:"},
    {"qrlPeso", "PESO:", "Weight(t):"},
    {"qrlComposicao", "COMPOSIÇÃO QUÍMICA (%)", "CHEMICAL COMPOSITION (%)"},
    {"qrlPropriedades", "PROPRIEDADES MECÂNICAS", "MECHANICAL PROPERTIES"},
    {"qrlEscoamento", "L. ESCOAMENTO", "Yield Strength"},
    {"qrlResistencia", "L. RESISTÊNCIA", "Tensile Strength"},
    {"qrlAlongamento", "ALONGAMENTO", "Elongation"},
    {"qrlEmbutimento", "EMBUTIMENTO", "Cupping"},
    {"qrlDureza", "DUREZA", "Hardness"},
    {"qrlDobramento", "DOBRAMENTO", "Bend"},
    {"qrlObservacao", "OBS:", "Remarks:"},
};

// Searches the table from the top and returns the first match. A name that is not in the table
// gives an empty string, so a mistyped caption prints blank instead of failing. The texts hold
// accented letters and are decoded as UTF-8, so the source has to be saved in that encoding.
QString rotuloImpresso(const char *nome, bool ingles)
{
    for (const RotuloImpresso &r : kRotulosImpressos)
        if (qstrcmp(r.nome, nome) == 0)
            return QString::fromUtf8(ingles ? r.ingles : r.portugues);
    return {};
}

// A column absent from the dataset and a null one both give an empty text, so callers need not
// know which variant of the select filled the dataset. Blanks are removed at both ends.
QString textoImpresso(const vx::ClientDataSet &ds, const char *campo)
{
    const vx::Field *f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? f->asString().trimmed() : QString();
}

// The integer counterpart of textoImpresso: an absent or null column reads as 0, which the caller
// cannot tell from a stored 0.
qint64 inteiroCampo(const vx::ClientDataSet &ds, const char *campo)
{
    const vx::Field *f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? f->asInteger() : 0;
}

// A number as the certificate prints it: decimal comma, no trailing zeros.
QString numeroImpresso(const vx::Field *f) { return vx::floatToStr(f->asDecimal()); }

} // namespace ImpressaoCertificado

using namespace ImpressaoCertificado;

// Builds the path only; whether the file exists is for the caller to check, as Montar_Layout does
// before adding the image.
QString TrptCQ_Certificado_Qualidade::Arquivo_Logotipo()
{
    return QDir(vx::systemFolder()).filePath(QStringLiteral("Logotipo_Certificado.png"));
}

// Without the invoice the select is by ID_Certificado alone and the two NF arguments are ignored.
// With it, a positive ID_Certificado picks that one certificate, and otherwise the invoice series
// and number pick every certificate issued for that invoice. The dataset opened from the result
// must go to the constructor with the same Com_Nota_Fiscal value.
QString TrptCQ_Certificado_Qualidade::Sentenca_Impressao(int ID_Empresa, bool Com_Nota_Fiscal, qint64 ID_Certificado,
                                                         qint64 Serie_NF, qint64 Numero_NF)
{
    // Inner joins throughout: a certificate prints only when every row it names exists. Both
    // variants read the certificate, its includer, the company's own record with its address,
    // the lot's product group and the quality manager; the invoice variant adds the order item,
    // its customer and the invoice.
    static const QString Colunas = QStringLiteral(
        "Select C.*, E.Descricao_Entidade, T.Razao_Social as Razao_Social_Empresa, T.Endereco, T.Numero, T.Bairro, T.CEP,"
        " T.DDD_Comercial, T.Telefone_Comercial, T.DDD_Fax, T.Telefone_Fax, M.Nome_Municipio, UF.Sigla_Estado,"
        " TP.ID_Grupo_Produto, R.Descricao_Entidade as Responsavel_Qualidade, R.Endereco_EMail_Externo as Email_Responsavel");
    // T is the company's own row among the third parties, found by its CNPJ; RTrim on both sides
    // keeps padding from spoiling the match. It should match a single row, since each match yields
    // another certificate. CA_Entidade is joined twice: as E for whoever included the certificate,
    // and as R for the manager named in CQ_Parametro, whose columns therefore need aliases.
    static const QString Juncoes = QStringLiteral(
        "  From CQ_Certificado C"
        "  Inner Join CA_Entidade E on E.ID_Entidade = C.ID_Responsavel_Inclusao"
        "  Inner Join PG_Empresa EM on EM.ID_Empresa = C.ID_Empresa"
        "  Inner Join PG_Terceiro T on T.ID_Empresa = C.ID_Empresa and RTrim(T.CNPJ_CPF) = RTrim(EM.CNPJ_Empresa)"
        "  Inner Join PG_Municipio M on M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado"
        " and M.ID_Municipio = T.ID_Municipio"
        "  Inner Join PG_Estado UF on UF.ID_Pais = T.ID_Pais and UF.Codigo_Estado = T.Codigo_Estado"
        "  Inner Join CE_Lote L on L.ID_Empresa = C.ID_Empresa and L.Serie_Lote = C.Serie_Lote and L.ID_Lote = C.ID_Lote"
        "  Inner Join CE_Produto P on P.ID_Produto = L.ID_Produto"
        "  Inner Join CE_Tipo_Produto TP on TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
        "  Inner Join CQ_Parametro QP on QP.ID_Empresa = C.ID_Empresa"
        "  Inner Join CA_Entidade R on R.ID_Entidade = QP.ID_Resp_Certif_Qualidade");
    if (!Com_Nota_Fiscal)
        return Colunas + Juncoes
               + QStringLiteral("  Where C.ID_Empresa = %1    and C.ID_Certificado = %2")
                     .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Certificado));
    // An ID_Certificado of 15 gives the condition C.ID_Certificado = 15. With 0, series 1 and
    // number 4321, the condition is on those two columns instead and may return several
    // certificates, which is why this variant has an Order By.
    const QString restricao = ID_Certificado > 0
                                  ? QStringLiteral("    and C.ID_Certificado = %1").arg(vx::sqlNumber(ID_Certificado))
                                  : QStringLiteral("    and C.Serie_NF_Saida = %1    and C.Numero_NF_Saida = %2")
                                        .arg(vx::sqlNumber(Serie_NF), vx::sqlNumber(Numero_NF));
    // The extra columns go between Colunas and Juncoes because Juncoes opens with From.
    // Razao_Social is the customer's name here; the company's own comes as Razao_Social_Empresa,
    // so the two do not collide. PG_Serie supplies no column: it only requires the invoice series
    // to belong to the certificate's company.
    return Colunas
           + QStringLiteral(", I.Codigo_Material_no_Cliente, I.Codigo_Unidade_PV, PV.Pedido_Compra_Cliente, CL.Razao_Social, CL.CNPJ_CPF,"
                            " CL.Tipo_de_Pessoa, N.Data_Emissao_NF_Fat")
           + Juncoes
           + QStringLiteral(
                 "  Inner Join VD_Pedido_Item I on I.ID_Pedido_Venda = C.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                 "  Inner Join VD_Pedido PV on PV.ID_Pedido_Venda = I.ID_Pedido_Venda"
                 "  Inner Join PG_Terceiro CL on CL.ID_Terceiro = PV.ID_Terceiro"
                 "  Inner Join PG_Serie S on S.ID_Empresa = C.ID_Empresa and S.ID_Serie = C.Serie_NF_Saida"
                 "  Inner Join FA_Nota_Fiscal N on N.ID_Serie = C.Serie_NF_Saida and N.ID_Nota_Fiscal = C.Numero_NF_Saida"
                 "  Where C.ID_Empresa = %1%2  Order By C.ID_Certificado")
                 .arg(vx::sqlNumber(ID_Empresa), restricao);
}

// Dados is read during Montar_Linhas only. What is printed comes from the copied rows, so the
// report does not follow later changes in the dataset, whose cursor is left at the end.
TrptCQ_Certificado_Qualidade::TrptCQ_Certificado_Qualidade(vx::ClientDataSet &Dados, bool Com_Nota_Fiscal, bool Em_Ingles)
{
    Montar_Linhas(Dados, Com_Nota_Fiscal);
    Montar_Layout(Em_Ingles);
}

// One print row per certificate, with the texts as printed.
void TrptCQ_Certificado_Qualidade::Montar_Linhas(vx::ClientDataSet &ds, bool Com_Nota_Fiscal)
{
    // Every key written into a row below, and every column a layout field names, has to appear in
    // this list.
    QStringList colunas = {QStringLiteral("ID_Certificado"), QStringLiteral("Numero_de_Lote"), QStringLiteral("ID_Pedido_Venda"),
                           QStringLiteral("ID_Pedido_Venda_Item"), QStringLiteral("Data_Certificado"), QStringLiteral("Serie_NF_Saida"),
                           QStringLiteral("Peso_NF_Saida"), QStringLiteral("Numero_NF_Saida"), QStringLiteral("Dimensoes_Certif"),
                           QStringLiteral("Produto_Certif"), QStringLiteral("Qualidade_Certif"), QStringLiteral("Numero_Corrida_Certif")};
    for (const char *e : kElementosImpressos)
        colunas << QString::fromLatin1(e);
    for (const char *m : kMecanicasImpressas)
        colunas << QString::fromLatin1(m);
    colunas << QStringLiteral("Dobramento_Certificado") << QStringLiteral("Observacao_Certificado")
            << QStringLiteral("Codigo_Material_no_Cliente") << QStringLiteral("Codigo_Unidade_PV") << QStringLiteral("Pedido_Compra_Cliente")
            << QStringLiteral("Razao_Social") << QStringLiteral("CNPJ_CPF") << QStringLiteral("Tipo_de_Pessoa")
            << QStringLiteral("Descricao_Entidade") << QStringLiteral("Razao_Social_Empresa") << QStringLiteral("Endereco_Empresa")
            << QStringLiteral("Telefone_Empresa") << QStringLiteral("Email_Empresa") << QStringLiteral("ID_Grupo_Produto")
            << QStringLiteral("Responsavel_Qualidade");
    // This object owns the rows, while the report receives a bare pointer to them in
    // Montar_Layout. They must therefore outlive any printing, and the pointer must be handed over
    // again if they are ever rebuilt.
    linhas_ = std::make_unique<TableRows>(colunas);

    // Returns the first text, or the second when the first is empty; used for the fax fallback.
    const auto naoVazio = [](const QString &a, const QString &b) { return a.isEmpty() ? b : a; };
    for (ds.first(); !ds.eof(); ds.next()) {
        QVariantMap linha;
        linha[QStringLiteral("ID_Certificado")] = inteiroCampo(ds, "ID_Certificado");
        // Joins the series and the lot number filled to six digits: series A with lot 123 prints
        // as A000123.
        linha[QStringLiteral("Numero_de_Lote")] =
            Remover_Espacos_a_Direita(textoImpresso(ds, "Serie_Lote")) + Preencher_Zeros_Esquerda(QString::number(inteiroCampo(ds, "ID_Lote")), 6);
        // The order keys are left out of the row here, because inteiroCampo would turn an absent
        // order into a printed 0.
        if (Com_Nota_Fiscal) {
            linha[QStringLiteral("ID_Pedido_Venda")] = inteiroCampo(ds, "ID_Pedido_Venda");
            linha[QStringLiteral("ID_Pedido_Venda_Item")] = inteiroCampo(ds, "ID_Pedido_Venda_Item");
        }
        // With an invoice, the date printed under Data_Certificado is the invoice's issue date.
        // That column comes only from the invoice variant of the select, and the field is used
        // without a null pointer test, so the flag has to agree with the dataset.
        const vx::Field *data = ds.fieldByName(Com_Nota_Fiscal ? QStringLiteral("Data_Emissao_NF_Fat") : QStringLiteral("Data_Certificado"));
        linha[QStringLiteral("Data_Certificado")] = data->isNull() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), data->asDateTime());
        linha[QStringLiteral("Serie_NF_Saida")] = inteiroCampo(ds, "Serie_NF_Saida");
        const vx::Field *peso = ds.fieldByName(QStringLiteral("Peso_NF_Saida"));
        // A null weight prints blank, while a weight of 0 prints with its three decimals.
        linha[QStringLiteral("Peso_NF_Saida")] = peso->isNull() ? QString() : vx::formatFloat(QStringLiteral("0.000"), peso->asDecimal());
        // Kept as a number because primeiraNota_ needs it below. In print it is filled to six
        // digits: 4321 becomes 004321, and a null number, read as 0, becomes 000000.
        const qint64 nota = inteiroCampo(ds, "Numero_NF_Saida");
        linha[QStringLiteral("Numero_NF_Saida")] = Preencher_Zeros_Esquerda(QString::number(nota), 6);
        for (const char *c : {"Dimensoes_Certif", "Produto_Certif", "Qualidade_Certif", "Numero_Corrida_Certif", "Dobramento_Certificado",
                              "Observacao_Certificado", "Descricao_Entidade", "Razao_Social_Empresa", "Responsavel_Qualidade"})
            linha[QString::fromLatin1(c)] = textoImpresso(ds, c);
        // An element never entered prints "---"; one entered as 0 prints 0.
        for (const char *e : kElementosImpressos) {
            const vx::Field *f = ds.fieldByName(QString::fromLatin1(e));
            // left(19) cuts the text to 19 characters; it does not round the number.
            linha[QString::fromLatin1(e)] = f->isNull() ? QStringLiteral("---") : numeroImpresso(f).left(19);
        }
        // A mechanical value of 0 prints empty.
        for (const char *m : kMecanicasImpressas) {
            const vx::Field *f = ds.fieldByName(QString::fromLatin1(m));
            // Null and zero are treated alike here, unlike the chemical elements above, where the
            // two print differently.
            linha[QString::fromLatin1(m)] = f->isNull() || f->asDecimal() == vx::Decimal() ? QString() : numeroImpresso(f);
        }
        // The invoice variant of the select adds these six columns. Without it the dataset is not
        // consulted and each gets a single space.
        for (const char *c : {"Codigo_Material_no_Cliente", "Codigo_Unidade_PV", "Pedido_Compra_Cliente", "Razao_Social", "CNPJ_CPF",
                              "Tipo_de_Pessoa"})
            linha[QString::fromLatin1(c)] = Com_Nota_Fiscal ? textoImpresso(ds, c) : QStringLiteral(" ");
        // The separators stay even when a part is empty. The cut at 80 characters takes from the
        // end, so an overlong address loses its CEP first.
        linha[QStringLiteral("Endereco_Empresa")] =
            (textoImpresso(ds, "Endereco") + QStringLiteral(" ,") + textoImpresso(ds, "Numero") + QStringLiteral(" - ") + textoImpresso(ds, "Bairro")
             + QStringLiteral(" - ") + textoImpresso(ds, "Nome_Municipio") + QStringLiteral(" - ") + textoImpresso(ds, "Sigla_Estado")
             + QStringLiteral(" - CEP ") + textoImpresso(ds, "CEP"))
                .left(80);
        const QString ddd = textoImpresso(ds, "DDD_Comercial");
        const QString telefone = textoImpresso(ds, "Telefone_Comercial");
        // Area code and number fall back separately. With DDD 11, telephone 5550100 and no fax
        // data, the text is FONE:(11)5550100  FAX:(11)5550100; a fax number without its own DDD is
        // printed with the commercial one.
        linha[QStringLiteral("Telefone_Empresa")] =
            (QStringLiteral("FONE:(") + ddd + QStringLiteral(")") + telefone + QStringLiteral("  FAX:(") + naoVazio(textoImpresso(ds, "DDD_Fax"), ddd)
             + QStringLiteral(")") + naoVazio(textoImpresso(ds, "Telefone_Fax"), telefone))
                .left(80);
        linha[QStringLiteral("Email_Empresa")] = (QStringLiteral("E-mail: ") + textoImpresso(ds, "Email_Responsavel")).left(80);
        // Not printed: the heading's beforePrint reads it to choose the composition section. A
        // missing group becomes 0 and so leads to the carbon section.
        linha[QStringLiteral("ID_Grupo_Produto")] = inteiroCampo(ds, "ID_Grupo_Produto");
        // Remembers the invoice and order of the first certificate. The test works only ahead of
        // addRow, while the row count is still 0; with an empty dataset both members keep the
        // values they had.
        if (linhas_->rowCount() == 0) {
            primeiraNota_ = nota;
            primeiroPedido_ = Com_Nota_Fiscal ? inteiroCampo(ds, "ID_Pedido_Venda") : 0;
        }
        linhas_->addRow(linha);
    }
}

// Builds one detail band with child bands below it, repeated for each print row. Rectangles are x,
// y, width and height in millimetres, counted from the band's own corner. The language changes the
// captions and the title, never the values, which print as Montar_Linhas wrote them.
void TrptCQ_Certificado_Qualidade::Montar_Layout(bool Em_Ingles)
{
    report_.setTitle(Em_Ingles ? QStringLiteral("Quality Certificate") : QStringLiteral("Certificado de Qualidade"));
    PageSetup pagina = PageSetup::a4();
    // The last two margins are whatever A4 leaves beside and below the certificate area: 210 -
    // 7.62 - 194.77 is about 7.61 mm, and 297 - 7.62 - 246.20 about 43.18 mm.
    pagina.setMargins(kMargemCertificado, kMargemCertificado, 210 - kMargemCertificado - kLarguraCertificado, 297 - kMargemCertificado - kAlturaCertificado);
    report_.setPageSetup(pagina);
    report_.setSource(linhas_.get());

    // One name gives both the item its name and rotuloImpresso its key. The item is returned by
    // reference so that callers can chain the font and alignment settings.
    const auto rotular = [&](Band &b, const char *nome, const QRectF &r) -> TextItem & {
        return b.addText(QString::fromLatin1(nome), r, rotuloImpresso(nome, Em_Ingles));
    };

    // ---- Heading, customer and material blocks ----
    Band &cabecalho = report_.detail();
    cabecalho.setHeight(kAlturaCabecalhoCertificado);
    // The logo is optional. Without the file the image is skipped, and nothing else moves because
    // each item has fixed coordinates.
    if (QFileInfo::exists(Arquivo_Logotipo()))
        cabecalho.addImage(QStringLiteral("imgLogotipo"), {0, 0, 30, 18}).setFile(Arquivo_Logotipo()).setScaling(ImageItem::Scaling::KeepAspect);
    cabecalho.addField(QStringLiteral("qrdbRazao_Social_Empresa"), {32, 0, 110, 5}, QStringLiteral("Razao_Social_Empresa"))
        .setBold(true)
        .setFontSize(10)
        .setAlignment(Qt::AlignHCenter);
    cabecalho.addField(QStringLiteral("qrdbEndereco_Empresa"), {32, 6, 110, 4}, QStringLiteral("Endereco_Empresa")).setFontSize(7).setAlignment(Qt::AlignHCenter);
    cabecalho.addField(QStringLiteral("qrdbTelefone_Empresa"), {32, 10, 110, 4}, QStringLiteral("Telefone_Empresa")).setFontSize(7).setAlignment(Qt::AlignHCenter);
    cabecalho.addField(QStringLiteral("qrdbEmail_Empresa"), {32, 14, 110, 4}, QStringLiteral("Email_Empresa")).setFontSize(7).setAlignment(Qt::AlignHCenter);
    // Three title lines, 5 mm apart, to the right of the company data; x 145 plus width 49 ends at
    // 194, just inside the 194.77 mm width.
    for (const auto &[nome, topo] : {std::pair{"qrlTitulo1", 0.0}, std::pair{"qrlTitulo2", 5.0}, std::pair{"qrlTitulo3", 10.0}})
        rotular(cabecalho, nome, {145, topo, 49, 5}).setBold(true).setFontSize(11).setAlignment(Qt::AlignHCenter);
    rotular(cabecalho, "qrlNumero", {150, 16, 8, 4}).setBold(true);
    cabecalho.addField(QStringLiteral("qrdbID_Certificado"), {158, 16, 36, 4}, QStringLiteral("ID_Certificado")).setBold(true);
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 22, kLarguraCertificado);

    rotular(cabecalho, "qrlData", {0, 24, 20, 4});
    cabecalho.addField(QStringLiteral("qrdbData_Certificado"), {20, 24, 40, 4}, QStringLiteral("Data_Certificado"));
    rotular(cabecalho, "qrlLote", {120, 24, 20, 4});
    cabecalho.addField(QStringLiteral("qrdbNumero_de_Lote"), {140, 24, 54, 4}, QStringLiteral("Numero_de_Lote")).setBold(true);

    // The captions of this block print in both variants. Without an invoice, the customer name,
    // purchase order and material code beside them are the single space set by Montar_Linhas.
    rotular(cabecalho, "qrlCliente", {0, 30, 38, 4});
    cabecalho.addField(QStringLiteral("qrdbRazao_Social"), {38, 30, 156, 4}, QStringLiteral("Razao_Social"));
    rotular(cabecalho, "qrlPedido_Venda", {0, 35, 38, 4});
    cabecalho.addField(QStringLiteral("qrdbID_Pedido_Venda"), {38, 35, 50, 4}, QStringLiteral("ID_Pedido_Venda"));
    rotular(cabecalho, "qrlPedido_Compra", {100, 35, 30, 4});
    cabecalho.addField(QStringLiteral("qrdbPedido_Compra_Cliente"), {130, 35, 64, 4}, QStringLiteral("Pedido_Compra_Cliente"));
    rotular(cabecalho, "qrlCodigo", {0, 40, 38, 4});
    cabecalho.addField(QStringLiteral("qrdbCodigo_Material_no_Cliente"), {38, 40, 156, 4}, QStringLiteral("Codigo_Material_no_Cliente"));
    cabecalho.addHorizontalLine(QStringLiteral("linCliente"), 0, 45, kLarguraCertificado);

    rotular(cabecalho, "qrlNota_Fiscal", {0, 47, 38, 4});
    cabecalho.addField(QStringLiteral("qrdbNumero_NF_Saida"), {38, 47, 50, 4}, QStringLiteral("Numero_NF_Saida"));
    rotular(cabecalho, "qrlPeso", {120, 47, 20, 4});
    cabecalho.addField(QStringLiteral("qrdbPeso_NF_Saida"), {140, 47, 54, 4}, QStringLiteral("Peso_NF_Saida"));
    // Four lines start at 51.5, 56, 60.5 and 65, and the last ends at 69, inside the band's 70 mm.
    // A fifth line would need a larger kAlturaCabecalhoCertificado, which in turn shrinks the
    // closing block.
    double topo = 51.5;
    for (const auto &[nome, campo] : {std::pair{"qrlDimensoes", "Dimensoes_Certif"}, std::pair{"qrlProduto", "Produto_Certif"},
                                      std::pair{"qrlQualidade", "Qualidade_Certif"}, std::pair{"qrlCorrida", "Numero_Corrida_Certif"}}) {
        rotular(cabecalho, nome, {0, topo, 38, 4});
        cabecalho.addField(QStringLiteral("qrdb") + QString::fromLatin1(campo), {38, topo, 156, 4}, QString::fromLatin1(campo));
        topo += 4.5;
    }

    // ---- The two composition sections: one prints, by the lot's product group ----
    const auto secao = [&](const QString &nome, const SimboloImpresso (&grade)[2][10], const QString &prefixo) -> Band & {
        // Both sections are created for every report, and beforePrint decides which one shows. The
        // prefix keeps item names distinct, since elements such as Si occur in both grids:
        // Carbono_qrlSi and Aluminio_qrlSi.
        Band &b = cabecalho.addChild(nome, kAlturaSecaoCertificado);
        b.addHorizontalLine(prefixo + QStringLiteral("linTopo"), 0, 0, kLarguraCertificado);
        b.addText(prefixo + QStringLiteral("qrlComposicao"), {0, 0.5, kLarguraCertificado, 4}, rotuloImpresso("qrlComposicao", Em_Ingles))
            .setBold(true)
            .setAlignment(Qt::AlignHCenter);
        // Ten equal columns of about 19.48 mm each, matching the ten cells per line of the grids.
        const double coluna = kLarguraCertificado / 10;
        for (int linha = 0; linha < 2; ++linha)
            for (int i = 0; i < 10; ++i) {
                const SimboloImpresso &s = grade[linha][i];
                // Skips the whole cell, frames included, so the unused end of the second carbon
                // line stays white.
                if (!s.simbolo)
                    continue;
                // The lines start at 4.5 and 13. Each holds a 4 mm symbol over a 4 mm value, so
                // the second ends at 21, inside the section's 22 mm.
                const double y = 4.5 + linha * 8.5;
                b.addText(prefixo + QStringLiteral("qrl") + QString::fromLatin1(s.simbolo), {i * coluna, y, coluna, 4},
                          QString::fromLatin1(s.simbolo))
                    .setBold(true)
                    .setAlignment(Qt::AlignHCenter)
                    .setFrame(0xF);
                b.addField(prefixo + QStringLiteral("qrdb") + QString::fromLatin1(s.campo), {i * coluna, y + 4, coluna, 4},
                           QString::fromLatin1(s.campo))
                    .setAlignment(Qt::AlignHCenter)
                    .setFrame(0xF);
            }
        return b;
    };
    Band &carbono = secao(QStringLiteral("Secao_Carbono"), kGradeCarbono, QStringLiteral("Carbono_"));
    Band &aluminio = secao(QStringLiteral("Secao_Aluminio"), kGradeAluminio, QStringLiteral("Aluminio_"));
    // Runs at print time, after this method has returned. The captured references stand for the
    // bands inside the report, not for locals, so those bands must stay in place as long as the
    // report can print.
    cabecalho.beforePrint = [&carbono, &aluminio](BandEvent &e) {
        // Group 12 gets the aluminium section; any other group, 0 included, gets the carbon one.
        // Both bands are set on each call, because the choice made for the previous certificate
        // would otherwise remain in force.
        const bool grupo12 = e.context.value(QStringLiteral("ID_Grupo_Produto")).toInt() == 12;
        aluminio.setEnabled(grupo12);
        carbono.setEnabled(!grupo12);
    };

    // ---- Mechanical properties and the closing block ----
    Band &fechamento = cabecalho.addChild(QStringLiteral("Fechamento"), kAlturaFechamentoCertificado);
    fechamento.addHorizontalLine(QStringLiteral("linPropriedades"), 0, 0, kLarguraCertificado);
    rotular(fechamento, "qrlPropriedades", {0, 0.5, kLarguraCertificado, 4}).setBold(true).setAlignment(Qt::AlignHCenter);
    // Six columns of about 32.46 mm. The divisor, the loop limit below and the number of entries
    // in mecanicas have to change together.
    const double coluna = kLarguraCertificado / 6;
    // The units are plain literals, the same in both languages; only the captions go through the
    // label table.
    const struct {
        const char *rotulo;
        const char *unidade;
        const char *campo;
    } mecanicas[] = {{"qrlEscoamento", "(MPa)", "Limite_Escoamento_Certif"}, {"qrlResistencia", "(MPa)", "Limite_Resistencia_Certif"},
                     {"qrlAlongamento", "(%)", "Perc_Alongamento_Certif"},   {"qrlEmbutimento", "(mm)", "Embutimento_Certificado"},
                     {"qrlDureza", "(RB)", "Dureza_Certificado"},            {"qrlDobramento", "", "Dobramento_Certificado"}};
    for (int i = 0; i < 6; ++i) {
        rotular(fechamento, mecanicas[i].rotulo, {i * coluna, 5, coluna, 4}).setBold(true).setAlignment(Qt::AlignHCenter);
        // Tests the first character, so the empty unit of the bend test adds no item. The items
        // that are added are named qrlUnidade1 to qrlUnidade5.
        if (*mecanicas[i].unidade)
            fechamento.addText(QStringLiteral("qrlUnidade%1").arg(i + 1), {i * coluna, 9, coluna, 4}, QString::fromLatin1(mecanicas[i].unidade))
                .setAlignment(Qt::AlignHCenter);
        // Caption, unit and value stack at 5, 9 and 13 mm, so the framed value ends at 17, above
        // the remarks at 19.
        fechamento.addField(QStringLiteral("qrdb") + QString::fromLatin1(mecanicas[i].campo), {i * coluna, 13, coluna, 4},
                            QString::fromLatin1(mecanicas[i].campo))
            .setAlignment(Qt::AlignHCenter)
            .setFrame(0xF);
    }
    rotular(fechamento, "qrlObservacao", {0, 19, 16, 4}).setBold(true);
    // Long remarks wrap inside a 9 mm box that ends at 28, within the 29.92 mm of the closing
    // block.
    fechamento.addField(QStringLiteral("qrdbObservacao_Certificado"), {16, 19, 120, 9}, QStringLiteral("Observacao_Certificado")).setWordWrap(true);
    // This caption exists in Portuguese only, so it is written here and has no entry in
    // kRotulosImpressos.
    if (!Em_Ingles)
        fechamento.addText(QStringLiteral("qrlVisto"), {140, 18, 54, 4}, QStringLiteral("VISTO")).setAlignment(Qt::AlignHCenter);
    // The signature line, with the quality manager's name centred half a millimetre beneath it
    // over the same 54 mm.
    fechamento.addHorizontalLine(QStringLiteral("linResponsavel"), 140, 23, 54);
    fechamento.addField(QStringLiteral("qrdbResponsavel_Qualidade"), {140, 23.5, 54, 4}, QStringLiteral("Responsavel_Qualidade"))
        .setAlignment(Qt::AlignHCenter);
}
