/*
 * Builds the landscape A4 DANFE of one invoice. The constructor lays out the bands once, and
 * layout and filling meet through item names held as strings. Carregar copies the invoice, its
 * items and the totals used for the return case; callbacks then fill the header, title band and
 * item rows from that copy as they print, with extra lookups on the server. The instalments and
 * the additional data have no such callback, so their two fill methods have to be called after
 * Carregar and before printing. Contar_Paginas supplies the page total shown beside the sheet
 * number.
 */
#include "client/invoicing/UrptFA_Impressao_DANFE.h"

#include "client/invoicing/Dados_DANFE.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"

#include <QDir>
#include <QFileInfo>

using namespace vx::report;

namespace {

const QColor kDanfeCinza(0xD8, 0xD8, 0xD8);
// About 0.2646 mm, so the 16-unit barcode offset is 4.23 mm and one 15-unit step of the column
// rules is 3.97 mm.
constexpr double kDanfeUnidade = 25.4 / 96; // the classic designer's unit (1/96 inch) in mm

// Columns of the item grid: heading, left, width, alignment, and the rules between them.
struct DanfeColuna {
    // Suffix of two item names: "qrlTitulo_" plus this is the heading in the title band, "qrdb"
    // plus this is the cell in the detail band. Preencher_Item finds the cell by that name, so
    // renaming an entry means changing its set call too.
    const char *nome;
    // UTF-8 text, which has to go through danfeL to keep its accents.
    const char *titulo;
    // In mm from the left edge of the band, shared by the heading and the cell so that they stay
    // in line.
    double esquerda;
    double largura;
    // Applies to the cells; the headings are centred whatever is given here.
    Qt::Alignment alinhamento;
};
// Each cell has to fit between two neighbouring rules of kDanfeRegras. Numero_Lote, for example,
// runs from 1.1 to 11.4, between the rules at 0.5 and 11.9. Moving a column therefore means
// changing both tables.
const DanfeColuna kDanfeColunas[] = {
    {"Numero_Lote", "CÓD. PROD", 1.1, 10.3, Qt::AlignLeft},
    {"Descricao_Produto_Servico", "DESCRIÇÃO DOS PRODUTOS/SERVIÇOS", 12.7, 144.2, Qt::AlignLeft},
    {"Classificacao_Fiscal", "NCM/SH", 158.1, 9.5, Qt::AlignHCenter},
    {"CST", "CST", 168.5, 6.9, Qt::AlignHCenter},
    {"CFOP", "CFOP", 176.3, 7.4, Qt::AlignHCenter},
    {"Codigo_Unidade", "UNID.", 184.5, 5.8, Qt::AlignHCenter},
    {"Qtd_Item_Fat", "QUANTIDADE", 191.3, 11.4, Qt::AlignRight},
    {"Preco_Unitario_Item_Fat", "VALOR  UNIT.", 203.7, 13.2, Qt::AlignRight},
    {"Valor_Item_Fat", "VALOR TOTAL", 218.0, 13.2, Qt::AlignRight},
    {"ICMS_Aliquota_Item_Fat", "ALIQ. ICMS", 232.3, 9.3, Qt::AlignRight},
    {"IPI_Aliquota_Item_Fat", "ALIQ. IPI", 242.6, 7.9, Qt::AlignRight},
    {"IPI_Valor_Item_Fat", "VLR. IPI", 251.8, 13.2, Qt::AlignRight},
};
// Thirteen positions for twelve columns, because both outer edges are included. Montar_Itens and
// Preencher_Item loop to a literal 13, so a new column means changing those limits as well.
const double kDanfeRegras[] = {0.5, 11.9, 157.4, 168.0, 175.7, 184.2, 190.8, 202.9, 217.5, 231.5, 241.8, 251.1, 265.1};

// Decodes as UTF-8 because the literals carry accents. Read as Latin-1, a letter such as "Ã" would
// come out as two characters.
QString danfeL(const char *texto) { return QString::fromUtf8(texto); }

// The caption style: 4 pt bold in a strip 2 mm high. The item is returned so that a caller can go
// on chaining settings.
TextItem &danfeRotulo(Band &b, const QString &nome, double x, double y, double w, const QString &texto)
{
    return b.addText(nome, {x, y, w, 2.0}, texto).setFontSize(4).setBold(true);
}

// Created without text: the fill methods find the item by name and set it later. Vertical centring
// is added here, so callers pass the horizontal alignment alone.
TextItem &danfeValorItem(Band &b, const QString &nome, double x, double y, double w, Qt::Alignment a = Qt::AlignLeft)
{
    return b.addText(nome, {x, y, w, 3.0}).setFontSize(6).setBold(true).setAlignment(a | Qt::AlignVCenter);
}

// A framed field: the box, its caption in the top-left corner and its value beneath.
TextItem &danfeCampo(Band &b, const QString &base, double x, double y, double w, double h, const QString &caption,
                     Qt::Alignment a = Qt::AlignLeft)
{
    // One base gives three names: "shp" for the box, "qrl" for the caption and "qrdb" for the
    // value. The value is 3 mm high and starts at h - 3.4, which leaves 0.4 mm below it. With h =
    // 6.4 it runs from y + 3.0 to y + 6.0, clear of the caption that ends at y + 2.3. A box lower
    // than 5.7 mm would make the two overlap.
    b.addBox(QStringLiteral("shp") + base, {x, y, w, h}).setPenWidth(0.2);
    danfeRotulo(b, QStringLiteral("qrl") + base, x + 0.6, y + 0.3, w - 1.2, caption);
    // The value is what the caller gets back, not the box or the caption.
    return danfeValorItem(b, QStringLiteral("qrdb") + base, x + 0.6, y + h - 3.4, w - 1.2, a);
}

TextItem &danfeTituloBloco(Band &b, const QString &nome, double x, double y, double w, const QString &texto)
{
    return b.addText(nome, {x, y, w, 2.6}, texto).setFontSize(6).setBold(true).setFill(kDanfeCinza);
}

// Two decimals unless a mask is given. The mask is read as Latin-1, which is enough for the plain
// ASCII patterns used here.
QString danfeFormatar(const vx::Decimal &v, const char *mascara = "#,###,##0.00")
{
    return vx::formatFloat(QString::fromLatin1(mascara), v);
}

} // namespace

TrptFA_Impressao_DANFE::TrptFA_Impressao_DANFE(QWidget *owner) : owner_(owner), itens_(cdsFA_Nota_Fiscal_Item_DANFE)
{
    // Without a main window the datasets are bound to a null connection. Carregar fills the first
    // two by copying, while cdsVencimentos and cdsFA_Nota_Fiscal_Texto are opened with their own
    // select and depend on this connection.
    vx::AppServerConnection *conexao = frmMain ? frmMain->Conexao() : nullptr;
    cdsFA_Impressao_DANFE.bind(conexao, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    cdsFA_Nota_Fiscal_Item_DANFE.bind(conexao, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    cdsVencimentos.bind(conexao, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    cdsFA_Nota_Fiscal_Texto.bind(conexao, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Texto"));

    // The right margin is what is left of the A4 width: 297 - 26 - 267.2 = 3.8 mm. Changing the
    // left margin or the band width shifts that remainder.
    qrpDANFE.setTitle(QStringLiteral("DANFE"));
    // The stub column lies in the left margin, beside the 267.2 mm bands.
    qrpDANFE.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(26.0, 4.0, 297.0 - 26.0 - 267.2, 4.0));
    qrpDANFE.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 6));
    // The detail band prints once per record of the item dataset, in the order of the index
    // Carregar sets.
    qrpDANFE.setSource(&itens_);
    // The header and the stub share the page header band. Its callback looks up stub items by
    // name, but not before printing, so it may be assigned before Montar_Canhoto creates them. The
    // callbacks capture this, so the object must not be moved or copied once it is built.
    Montar_Cabecalho();
    Montar_Canhoto();
    Montar_Corpo();
    Montar_Itens();
    Montar_Dados_Adicionais();
}

QString TrptFA_Impressao_DANFE::Arquivo_Logotipo()
{
    return QDir(vx::systemFolder()).filePath(QStringLiteral("Logotipo_Certificado.png"));
}

// Both prefixes are removed wherever they occur in the name, not just at its start, and upper and
// lower case have to match. The group prefix is trimmed first and the " - " separator is added
// here: with prefix "ABC", the name "ABC - Loja 1" becomes "Loja 1". A blank prefix skips that
// step, which would otherwise strip a bare " - " out of the name.
QString TrptFA_Impressao_DANFE::Nome_Fantasia_Canhoto(const QString &Nome_Fantasia, const QString &Prefixo_Grupo)
{
    QString nome = Nome_Fantasia;
    nome.replace(QStringLiteral("Vandrelux - "), QString());
    if (!Prefixo_Grupo.trimmed().isEmpty())
        nome.replace(Prefixo_Grupo.trimmed() + QStringLiteral(" - "), QString());
    return nome.trimmed();
}

// Puts the origin digit before the ICMS code: purchase origin 3 gives "2", 5 gives "1" and other
// values, including the 0 of a failed lookup, give "0". Origin 5 with code "00" yields "100".
QString TrptFA_Impressao_DANFE::CST_Item(int ID_Origem_Compra, const QString &Codigo_ICMS_CST)
{
    const QString origem = ID_Origem_Compra == 3 ? QStringLiteral("2") : ID_Origem_Compra == 5 ? QStringLiteral("1")
                                                                                               : QStringLiteral("0");
    return origem + Codigo_ICMS_CST.trimmed();
}

// Items sold in "PCS" show five decimals, the other units two: 0.01234 prints in full for pieces
// but as 0.01 otherwise.
QString TrptFA_Impressao_DANFE::Preco_Unitario(const vx::Decimal &Preco, const QString &Codigo_Unidade)
{
    return Codigo_Unidade.trimmed() == QLatin1String("PCS") ? danfeFormatar(Preco, "##,##0.00000") : danfeFormatar(Preco);
}

// An empty dataset gives an empty string instead of a field access, so the bands can still be
// filled with no invoice loaded. Callers that convert the result with toInt or toLongLong then get
// 0.
QString TrptFA_Impressao_DANFE::Cabecalho(const char *Campo) const
{
    if (cdsFA_Impressao_DANFE.isEmpty())
        return QString();
    return cdsFA_Impressao_DANFE.fieldByName(QString::fromLatin1(Campo))->asString();
}

// The numeric counterpart of Cabecalho: an empty dataset or a null field gives a default Decimal,
// so the amounts can be formatted without a null check at each call.
vx::Decimal TrptFA_Impressao_DANFE::Valor_Cabecalho(const char *Campo) const
{
    if (cdsFA_Impressao_DANFE.isEmpty())
        return {};
    vx::Field *f = cdsFA_Impressao_DANFE.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// Preencher_Corpo uses the answer to choose between the totals received in Carregar and those
// stored in the invoice header.
bool TrptFA_Impressao_DANFE::Possui_Retorno() const
{
    return Verificar_Nota_Fiscal_Possui_Retorno(Cabecalho("ID_Serie"), Cabecalho("ID_Nota_Fiscal").toInt());
}

void TrptFA_Impressao_DANFE::Carregar(const TDados_DANFE &Dados)
{
    // The report works on its own copies, closed before they are refilled, so a second invoice
    // replaces the first one.
    cdsFA_Impressao_DANFE.close();
    cdsFA_Impressao_DANFE.copyDataFrom(Dados.cdsFA_Impressao_DANFE);
    cdsFA_Nota_Fiscal_Item_DANFE.close();
    cdsFA_Nota_Fiscal_Item_DANFE.copyDataFrom(Dados.cdsFA_Impressao_DANFE_Item);
    // Fixes the printing order: by invoice, then by item number.
    cdsFA_Nota_Fiscal_Item_DANFE.setIndexFieldNames(QStringLiteral("ID_Nota_Fiscal;ID_Nota_Fiscal_Item"));
    // These five totals reach the page only when Possui_Retorno is true. Otherwise Preencher_Corpo
    // takes the header's own columns.
    Valor_Base_Calculo_ICMS = Dados.DANFE_Valor_Base_Calculo_ICMS;
    Valor_ICMS = Dados.DANFE_Valor_ICMS;
    Valor_IPI = Dados.DANFE_Valor_IPI;
    Valor_Total_Produtos = Dados.DANFE_Valor_Total_Produtos;
    Valor_Total_Nota_Fiscal = Dados.DANFE_Valor_Total_Nota_Fiscal;
    // A negative value means the digit has not been looked up yet. Without this reset, the next
    // invoice would print its CFOP codes with the digit of the previous one.
    primeiroDigitoCFOP_ = -1;
}

int TrptFA_Impressao_DANFE::Contar_Paginas()
{
    // The count is kept as two-digit text, so 3 pages give "03". The sheet number in the header
    // reads it, which is why the count has to come before Visualizar; otherwise the text after the
    // slash is whatever Total_Paginas held before.
    const int paginas = qrpDANFE.countPages();
    Total_Paginas = Completar_Zeros_Esquerda(QString::number(paginas), 2);
    return paginas;
}

void TrptFA_Impressao_DANFE::Visualizar() { preview(qrpDANFE, owner_); }

// ---- Page header: issuer, DANFE title, access key, number and page, registrations ----

void TrptFA_Impressao_DANFE::Montar_Cabecalho()
{
    Band &b = qrpDANFE.pageHeader();
    // Three strips share this height: issuer, title and key from 0.3, operation and number from
    // 23.0, and registrations from 30.4 to 36.7.
    b.setHeight(37.6);

    b.addBox(QStringLiteral("shpEmitente"), {0.5, 0.3, 106.1, 22.2});
    // The file is checked while the layout is built, so a logo added later appears only in a newly
    // created report. Without the file the space stays blank and the texts beside it do not move.
    if (QFileInfo::exists(Arquivo_Logotipo()))
        b.addImage(QStringLiteral("imgLogotipo"), {1.1, 1.1, 31.8, 20.6}).setFile(Arquivo_Logotipo()).setScaling(ImageItem::Scaling::KeepAspect);
    const char *linhas[] = {"qrlRazao_Social_Empresa", "qrlEndereco_Empresa", "qrlBairro_Empresa",
                            "qrlMunicipio_Empresa", "qrlCEP_Empresa", "qrlTelefones_Empresa"};
    for (int i = 0; i < 6; ++i)
        b.addText(QString::fromLatin1(linhas[i]), {32.8, 1.6 + i * 3.4, 73.3, 3.2})
            .setFontSize(i == 0 ? 7 : 6)
            .setBold(true)
            .setAlignment(Qt::AlignCenter);

    b.addBox(QStringLiteral("shpDANFE"), {108.0, 0.3, 70.1, 22.2});
    b.addText(QStringLiteral("qrlDANFE"), {108.0, 0.8, 70.1, 4.6}, QStringLiteral("DANFE")).setFontSize(11).setBold(true).setAlignment(Qt::AlignCenter);
    b.addText(QStringLiteral("qrlSubtitulo"), {109.0, 5.6, 68.1, 7.6}, danfeL("Documento Auxiliar da Nota Fiscal Eletrônica"))
        .setFontSize(9)
        .setBold(true)
        .setWordWrap(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    b.addText(QStringLiteral("qrlEntrada"), {118.0, 14.8, 30.0, 3.0}, QStringLiteral("0 - Entrada")).setFontSize(6).setBold(true);
    b.addText(QStringLiteral("qrlSaida"), {118.0, 18.2, 30.0, 3.0}, danfeL("1 - Saída")).setFontSize(6).setBold(true);
    b.addText(QStringLiteral("qrlEntrada_Saida"), {150.5, 14.8, 6.9, 6.6}).setFontSize(10).setBold(true).setAlignment(Qt::AlignCenter).setFrame(FrameAll);

    // The bars' offset is added to their top and taken from their height, so they end at 4.2 +
    // 23.3 = 27.5 mm whatever the offset is, above the box's lower edge at 28.9. Code 128 set C
    // packs two digits in a symbol, so the key has to be digits in an even count, as the 44 of an
    // NF-e key are. The expression trims padding for that reason and takes the key without the
    // mask used in the printed text.
    b.addBox(QStringLiteral("shpControle_Fisco"), {179.7, 0.3, 86.0, 28.6});
    danfeRotulo(b, QStringLiteral("qrlControle_Fisco"), 181.5, 1.0, 75.7, QStringLiteral("CONTROLE DO FISCO"));
    // The key's bars start 16 units below the box's top and run to its lower edge.
    b.addBarcode(QStringLiteral("imgCodigo_Barras"), {181.5, 4.2 + 16 * kDanfeUnidade, 75.7, 23.3 - 16 * kDanfeUnidade}, Symbology::Code128C)
        .setModuleWidth(kDanfeUnidade)
        .setExpression([this](const ReportContext &) { return Cabecalho("Chave_Acesso_NFE").trimmed(); });

    danfeCampo(b, QStringLiteral("Natureza_Operacao"), 0.5, 23.0, 106.1, 6.1, danfeL("NATUREZA DA OPERAÇÃO"));
    b.addBox(QStringLiteral("shpNumero_Folha"), {107.4, 23.0, 71.4, 6.1}).setFill(kDanfeCinza);
    b.addText(QStringLiteral("qrlNumero_NF"), {108.4, 24.5, 35.0, 3.2}).setFontSize(8).setBold(true);
    // Evaluated page by page: the second of three pages reads "FOLHA: 02/03".
    b.addText(QStringLiteral("qrlFolha"), {143.4, 24.5, 34.4, 3.2})
        .setFontSize(8)
        .setBold(true)
        .setAlignment(Qt::AlignRight)
        .setExpression([this](const ReportContext &c) {
            return QStringLiteral("FOLHA: ") + Completar_Zeros_Esquerda(QString::number(c.pageNumber()), 2) + QLatin1Char('/') + Total_Paginas;
        });

    b.addBox(QStringLiteral("shpInscricoes"), {0.5, 30.4, 264.8, 6.3});
    // The whole part of each position names its line, as in linInscricoes_41, so two separators
    // must not share the same whole millimetre.
    const double separadores[] = {41.2, 91.5, 115.8, 214.2};
    for (double x : separadores)
        b.addVerticalLine(QStringLiteral("linInscricoes_%1").arg(int(x)), x, 30.4, 6.3);
    danfeRotulo(b, QStringLiteral("qrlInscricao_Estadual"), 1.1, 30.7, 39.5, danfeL("INSCRIÇÃO ESTADUAL"));
    danfeValorItem(b, QStringLiteral("qrdbInscricao_Estadual_Empresa"), 1.1, 33.3, 39.5);
    danfeRotulo(b, QStringLiteral("qrlInscricao_Subst"), 41.8, 30.7, 49.1, danfeL("INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO"));
    danfeValorItem(b, QStringLiteral("qrdbInscricao_Subst"), 41.8, 33.3, 49.1);
    danfeRotulo(b, QStringLiteral("qrlCNPJ"), 92.1, 30.7, 23.1, QStringLiteral("CNPJ"));
    danfeValorItem(b, QStringLiteral("qrdbCNPJ_Empresa"), 92.1, 33.3, 23.1);
    // Left empty because the caption includes the portal address, which Preencher_Cabecalho looks
    // up.
    danfeRotulo(b, QStringLiteral("qrlChave_Acesso"), 116.4, 30.7, 97.2, QString());
    danfeValorItem(b, QStringLiteral("qrdbChave_Acesso_NFE"), 116.4, 33.3, 97.2);
    danfeRotulo(b, QStringLiteral("qrlProtocolo"), 214.8, 30.7, 50.0, danfeL("PROTOCOLO DE AUTORIZAÇÃO DE USO"));
    danfeValorItem(b, QStringLiteral("qrdbProtocolo"), 214.8, 33.3, 50.0);

    // The texts and the stub are set anew for each header, since the same items serve the whole
    // report and the stub depends on the page number.
    b.beforePrint = [this](BandEvent &e) {
        Preencher_Cabecalho();
        Ativar_ou_Desativar_Canhoto_da_NFe(e.context.pageNumber());
    };
}

void TrptFA_Impressao_DANFE::Preencher_Cabecalho()
{
    Band &b = qrpDANFE.pageHeader();
    b.text(QStringLiteral("qrlRazao_Social_Empresa")).setText(Cabecalho("Razao_Social_Empresa").trimmed());
    // The street number goes through an integer: "00120" prints as 120, and an empty or
    // non-numeric value prints as 0.
    b.text(QStringLiteral("qrlEndereco_Empresa")).setText(Cabecalho("Endereco_Empresa").trimmed() + QStringLiteral(", ") + QString::number(Cabecalho("Numero_Empresa").toLongLong()) + QStringLiteral(" - ") + Cabecalho("Complemento_Empresa").trimmed());
    b.text(QStringLiteral("qrlBairro_Empresa")).setText(Cabecalho("Bairro_Empresa").trimmed());
    b.text(QStringLiteral("qrlMunicipio_Empresa")).setText(Cabecalho("Nome_Municipio").trimmed() + QStringLiteral(" / ") + Cabecalho("Sigla_Estado").trimmed());
    b.text(QStringLiteral("qrlCEP_Empresa")).setText(Cabecalho("CEP_Empresa").trimmed());
    QString telefones;
    // Drops padding and leading zeros, so area code "011" becomes "11". The fields have to hold
    // plain digits, because text that does not convert gives 0.
    const auto numero = [](const QString &t) { return QString::number(t.trimmed().toLongLong()); };
    // The area code and the number must both be present, or the phone is left out. The fax below
    // follows the same rule. It starts with a space to stand apart from the phone, and the final
    // trim removes that space when the fax is alone.
    if (!Cabecalho("DDD_Comercial").trimmed().isEmpty() && !Cabecalho("Telefone_Comercial").trimmed().isEmpty())
        telefones = QStringLiteral("Tel: (") + numero(Cabecalho("DDD_Comercial")) + QLatin1Char(')') + numero(Cabecalho("Telefone_Comercial"));
    if (!Cabecalho("DDD_FAX").trimmed().isEmpty() && !Cabecalho("Telefone_FAX").trimmed().isEmpty())
        telefones += QStringLiteral(" Fax: (") + numero(Cabecalho("DDD_FAX")) + QLatin1Char(')') + numero(Cabecalho("Telefone_FAX"));
    b.text(QStringLiteral("qrlTelefones_Empresa")).setText(telefones.trimmed());

    // "N" in Nota_Fiscal_de_Entrada prints 1, an outgoing invoice; other values, an empty one
    // included, print 0.
    b.text(QStringLiteral("qrlEntrada_Saida")).setText(Cabecalho("Nota_Fiscal_de_Entrada").trimmed() == QLatin1String("N") ? QStringLiteral("1") : QStringLiteral("0"));
    b.text(QStringLiteral("qrdbNatureza_Operacao")).setText(Cabecalho("Descricao_Entrada_Saida").trimmed());
    // Padded to nine digits: invoice 1234 reads 000001234, the same form the stub uses.
    b.text(QStringLiteral("qrlNumero_NF")).setText(danfeL("Nº: ") + Completar_Zeros_Esquerda(Cabecalho("ID_Nota_Fiscal"), 9));
    b.text(QStringLiteral("qrdbInscricao_Estadual_Empresa")).setText(Cabecalho("Inscricao_Estadual_Empresa").trimmed());
    b.text(QStringLiteral("qrdbCNPJ_Empresa")).setText(Formatar_CNPJ_CPF(Cabecalho("CNPJ_Empresa").trimmed()));
    // The address comes from the parameter table rather than from the invoice, and is read again
    // each time the header is filled.
    const QString portal = Select_Generico_Valor_Geral(QStringLiteral("Select Endereco_Portal_Consulta_NFe  From CA_Parametro")).trimmed();
    b.text(QStringLiteral("qrlChave_Acesso")).setText(QStringLiteral("CHAVE DE ACESSO DA NF-e  CONSULTA NO SITE ") + portal);
    // The mask is for reading alone; the barcode takes the key directly from the dataset.
    b.text(QStringLiteral("qrdbChave_Acesso_NFE")).setText(Aplicar_Mascara(Cabecalho("Chave_Acesso_NFE").trimmed(), Mascara_Chave_Acesso()));
    QString protocolo = Cabecalho("NFE_Numero_Protocolo_Autoriz").trimmed();
    // The date is added only when it is filled in, so an invoice not yet authorised does not get a
    // meaningless moment. The empty check comes first because fieldByName is called directly here,
    // without the guard in Cabecalho. In this mask "nn" stands for minutes, "mm" being the month.
    if (!cdsFA_Impressao_DANFE.isEmpty() && !cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("NFE_Data_Protocolo_Autoriz"))->isNull())
        protocolo += QLatin1Char(' ') + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("NFE_Data_Protocolo_Autoriz"))->asDateTime());
    b.text(QStringLiteral("qrdbProtocolo")).setText(protocolo);
}

// ---- The stub: first page only ----

void TrptFA_Impressao_DANFE::Montar_Canhoto()
{
    Band &b = qrpDANFE.pageHeader();
    // Left of the bands, in the margin: x is negative from the bands' left edge.
    const double x = -25.0, w = 15.3, h = 195.0;
    // The stub starts 25 mm left of the bands, inside the 26 mm margin, and its right edge falls
    // at -9.7. It belongs to the page header but is 195 mm tall, far beyond that band's 37.6 mm,
    // so it runs down beside the other bands.
    b.addVerticalLine(QStringLiteral("linCanhoto_Esquerda"), x, 0, h);
    b.addVerticalLine(QStringLiteral("linCanhoto_Direita"), x + w, 0, h);
    b.addHorizontalLine(QStringLiteral("linCanhoto_Topo"), x, 0, w);
    b.addHorizontalLine(QStringLiteral("linCanhoto_Base"), x, h, w);
    // The dotted line stands 3 mm beyond the stub, at -6.7, still clear of the bands that begin at
    // 0.
    b.addVerticalLine(QStringLiteral("linPontilhada"), x + w + 3.0, 0, 194.5).setPenStyle(Qt::DotLine).setPenWidth(0.3);

    // These three texts are turned 270 degrees to run along the stub, so their boxes are narrow
    // and tall: the 4 mm is the line's height and the 150 mm its length.
    b.addText(QStringLiteral("qrlCanhoto_Linha1"), {x + 0.5, 1.0, 4.0, 150.0}).setFontSize(6).setBold(true).setRotation(270);
    b.addText(QStringLiteral("qrlCanhoto_Linha2"), {x + 5.5, 1.0, 4.0, 40.0}).setFontSize(5).setBold(true).setRotation(270);
    b.addText(QStringLiteral("qrlCanhoto_Linha3"), {x + 5.5, 45.0, 4.0, 105.0}).setFontSize(5).setBold(true).setRotation(270);
    // Six unrotated lines below the turned texts, 5.6 mm apart: the last starts at 184 and ends at
    // 188, within the 195 mm stub. That last one, the trade name, is smaller and wraps because its
    // length varies.
    const char *rodape[] = {"qrlCanhoto_Nota", "qrlCanhoto_Fiscal", "qrlCanhoto_No", "qrlCanhoto_Numero", "qrlCanhoto_Serie", "qrlCanhoto_Nome_Fantasia"};
    for (int i = 0; i < 6; ++i)
        b.addText(QString::fromLatin1(rodape[i]), {x + 0.3, 156.0 + i * 5.6, w - 0.6, 4.0})
            .setFontSize(i == 5 ? 5 : 6)
            .setBold(true)
            .setAlignment(Qt::AlignCenter)
            .setWordWrap(i == 5);
    // Computed by expression, so hiding the item is enough to keep it off later pages. The name
    // belongs to the company selected in the main window, or to company 0 when there is no window.
    // The lambda captures nothing, which works because Nome_Fantasia_Canhoto needs no object.
    b.text(QStringLiteral("qrlCanhoto_Nome_Fantasia")).setExpression([](const ReportContext &) {
        const QString nome = Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa = %1")
                                                             .arg(vx::sqlNumber(frmMain ? frmMain->Empresa_Atual : 0)));
        const QString prefixo = Select_Generico_Valor_Geral(QStringLiteral("Select Prefixo_Grupo_Nome_Fantasia  From CA_Parametro"));
        return Nome_Fantasia_Canhoto(nome, prefixo);
    });
}

void TrptFA_Impressao_DANFE::Preencher_Canhoto_Nota_Fiscal_Eletronica()
{
    Band &b = qrpDANFE.pageHeader();
    const QString numero = Completar_Zeros_Esquerda(Cabecalho("ID_Nota_Fiscal"), 9);
    // The name is that of the current company's own third-party record, without accents and in
    // capitals.
    const QString razao = Remover_Acentos(Retornar_Razao_Social_Terceiro(Retornar_Terceiro_Empresa_Atual())).toUpper();
    b.text(QStringLiteral("qrlCanhoto_Linha1")).setText(QStringLiteral("RECEBEMOS DE ") + razao + QStringLiteral(" ") + QStringLiteral(" OS PRODUTOS CONSTANTES DA NOTA FISCAL ") + numero);
    b.text(QStringLiteral("qrlCanhoto_Linha2")).setText(QStringLiteral("DATA DE RECEBIMENTO"));
    b.text(QStringLiteral("qrlCanhoto_Linha3")).setText(danfeL("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"));
    b.text(QStringLiteral("qrlCanhoto_Nota")).setText(QStringLiteral("NOTA"));
    b.text(QStringLiteral("qrlCanhoto_Fiscal")).setText(QStringLiteral("FISCAL"));
    b.text(QStringLiteral("qrlCanhoto_No")).setText(danfeL("Nº"));
    b.text(QStringLiteral("qrlCanhoto_Numero")).setText(numero);
    // The invoice carries the series as text, and the stub shows the number found for it. A result
    // below 1 counts as no series and leaves the line blank; 1 prints "SÉRIE 1".
    const int serie = Retornar_ID_Serie(Cabecalho("ID_Empresa").toInt(), Cabecalho("ID_Serie").trimmed());
    b.text(QStringLiteral("qrlCanhoto_Serie")).setText(serie < 1 ? QString() : danfeL("SÉRIE ") + QString::number(serie));
}

void TrptFA_Impressao_DANFE::Ativar_ou_Desativar_Canhoto_da_NFe(int Pagina)
{
    Band &b = qrpDANFE.pageHeader();
    const bool primeira = Pagina == 1;
    // Visibility is set in both directions because the same shapes are used again: a later page
    // hides them, and page 1 of the next run has to bring them back.
    for (const char *linha : {"linCanhoto_Esquerda", "linCanhoto_Direita", "linCanhoto_Topo", "linCanhoto_Base"})
        b.shape(QString::fromLatin1(linha)).setVisible(primeira);
    ShapeItem &pontilhada = b.shape(QStringLiteral("linPontilhada"));
    QRectF r = pontilhada.geometry();
    // The height is restored from the constant, not from the current geometry, which a later page
    // has already set to 0.
    r.setHeight(primeira ? 194.5 : 0);
    pontilhada.setGeometry(r);
    pontilhada.setVisible(primeira);
    // The texts are refilled here because the branch for later pages empties them.
    if (primeira) {
        Preencher_Canhoto_Nota_Fiscal_Eletronica();
        b.text(QStringLiteral("qrlCanhoto_Nome_Fantasia")).setVisible(true);
        return;
    }
    // These texts are emptied rather than hidden, so Preencher_Canhoto_Nota_Fiscal_Eletronica has
    // to run again before they can reappear.
    for (const char *texto : {"qrlCanhoto_Linha1", "qrlCanhoto_Linha2", "qrlCanhoto_Linha3", "qrlCanhoto_Nota", "qrlCanhoto_Fiscal",
                              "qrlCanhoto_No", "qrlCanhoto_Numero", "qrlCanhoto_Serie"})
        b.text(QString::fromLatin1(texto)).setText(QString());
    // The trade name is computed as it prints: on later pages it is not printed at all.
    b.text(QStringLiteral("qrlCanhoto_Nome_Fantasia")).setVisible(false);
}

// ---- Title band (first page): recipient, instalments, taxes, carrier, item headings ----

void TrptFA_Impressao_DANFE::Montar_Corpo()
{
    Band &b = qrpDANFE.titleBand();
    // Equal to the lower edge of the item headings, 74.9 + 2.4, so the first item row joins the
    // heading box without a gap.
    b.setHeight(77.3);

    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Destinatario"), 0.5, 0.6, 60.0, danfeL("DESTINATÁRIO / REMETENTE"));
    // Three rows of 6.4 mm; the dates column at 237.1.
    danfeCampo(b, QStringLiteral("Razao_Social"), 0.5, 3.4, 160.0, 6.4, danfeL("NOME / RAZÃO SOCIAL"));
    // Fields in a row touch: this one starts where the name ends (0.5 + 160.0) and ends at 235.7,
    // leaving 1.4 mm before the dates column. Changing a width means moving its neighbours.
    danfeCampo(b, QStringLiteral("CNPJ_CPF_Terceiro"), 160.5, 3.4, 75.2, 6.4, QStringLiteral("CNPJ / CPF"));
    danfeCampo(b, QStringLiteral("Data_Emissao"), 237.1, 3.4, 28.3, 6.4, danfeL("DATA EMISSÃO"), Qt::AlignHCenter);
    danfeCampo(b, QStringLiteral("Endereco_Terceiro"), 0.5, 9.8, 130.0, 6.4, danfeL("ENDEREÇO"));
    danfeCampo(b, QStringLiteral("Bairro_Terceiro"), 130.5, 9.8, 75.0, 6.4, QStringLiteral("BAIRRO / DISTRITO"));
    danfeCampo(b, QStringLiteral("CEP_Terceiro"), 205.5, 9.8, 30.2, 6.4, QStringLiteral("CEP"), Qt::AlignHCenter);
    danfeCampo(b, QStringLiteral("Data_Saida"), 237.1, 9.8, 28.3, 6.4, danfeL("DATA DE SAÍDA / ENTRADA"), Qt::AlignHCenter);
    danfeCampo(b, QStringLiteral("Municipio_Terceiro"), 0.5, 16.2, 100.0, 6.3, danfeL("MUNICÍPIO"));
    danfeCampo(b, QStringLiteral("Fone_Fax_Terceiro"), 100.5, 16.2, 55.0, 6.3, QStringLiteral("FONE / FAX"));
    danfeCampo(b, QStringLiteral("UF_Terceiro"), 155.5, 16.2, 30.0, 6.3, QStringLiteral("UF"));
    danfeCampo(b, QStringLiteral("Inscricao_Estadual_Terceiro"), 185.5, 16.2, 50.2, 6.3, danfeL("INSCRIÇÃO ESTADUAL"));
    danfeCampo(b, QStringLiteral("Hora_Saida"), 237.1, 16.2, 28.3, 6.3, danfeL("HORA DE SAÍDA"), Qt::AlignHCenter);

    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Fatura"), 0.5, 23.4, 30.0, QStringLiteral("FATURA"));
    // Six instalment boxes, matching the six rows that Sentenca_Vencimentos asks for at most.
    // Their names end in 00 to 05, and Preencher_Vencimentos_e_Valores_Duplicatas builds the same
    // suffixes to find them.
    const double parcelas[] = {0.5, 46.0, 91.5, 136.8, 182.6, 228.1};
    for (int i = 0; i < 6; ++i) {
        const QString n = Completar_Zeros_Esquerda(QString::number(i), 2);
        const double x = parcelas[i];
        b.addBox(QStringLiteral("shpFatura_") + n, {x, 26.2, 37.3, 6.6});
        danfeRotulo(b, QStringLiteral("qrlCaption_Valor_") + n, x + 0.6, 26.5, 17.0, QStringLiteral("VALOR"));
        danfeRotulo(b, QStringLiteral("qrlCaption_Vencimento_") + n, x + 18.6, 26.5, 18.0, QStringLiteral("VENCIMENTO"));
        danfeValorItem(b, QStringLiteral("qrlValor_Fatura_") + n, x + 0.6, 29.2, 17.0, Qt::AlignRight);
        danfeValorItem(b, QStringLiteral("qrlVencimento_Fatura_") + n, x + 18.6, 29.2, 18.0, Qt::AlignHCenter);
    }

    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Imposto"), 0.5, 33.4, 50.0, danfeL("CÁLCULO DO IMPOSTO"));
    // Both rows divide the same 264.8 mm evenly: five fields of 52.96 mm, then six of about 44.13
    // mm. The divisors and loop limits are literals, so an extra entry means changing them too.
    const struct {
        const char *base, *titulo;
    } linha1[] = {{"Base_ICMS", "BASE DE CÁLCULO DO ICMS"}, {"Valor_ICMS", "VALOR DO ICMS"}, {"Base_ICMS_Subst", "BASE CÁLC. DO ICMS SUBST."}, {"Valor_ICMS_Subst", "VALOR DO ICMS SUBST."}, {"Valor_Total_Produtos", "VALOR TOTAL DOS PRODUTOS"}},
      linha2[] = {{"Valor_Frete", "VALOR DO FRETE"}, {"Valor_Seguro", "VALOR DO SEGURO"}, {"Desconto", "DESCONTO"}, {"Outras_Despesas", "OUTRAS DESPESAS ACESSÓRIAS"}, {"Valor_IPI", "VALOR DO IPI"}, {"Valor_Total_Nota", "VALOR TOTAL DA NOTA"}};
    for (int i = 0; i < 5; ++i)
        danfeCampo(b, QString::fromLatin1(linha1[i].base), 0.5 + i * 264.8 / 5, 36.2, 264.8 / 5, 6.2, danfeL(linha1[i].titulo), Qt::AlignRight);
    for (int i = 0; i < 6; ++i)
        danfeCampo(b, QString::fromLatin1(linha2[i].base), 0.5 + i * 264.8 / 6, 42.4, 264.8 / 6, 6.2, danfeL(linha2[i].titulo), Qt::AlignRight);

    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Transportador"), 0.5, 50.1, 80.0, QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS"));
    // The widths in each of the three carrier rows add up to 264.8 mm, here 90 + 40 + 30 + 30 + 12
    // + 62.8, so the blocks end on the same right edge.
    danfeCampo(b, QStringLiteral("Nome_Razao_Transportadora"), 0.5, 52.9, 90.0, 6.1, danfeL("RAZÃO SOCIAL"));
    danfeCampo(b, QStringLiteral("Responsavel_Frete"), 90.5, 52.9, 40.0, 6.1, QStringLiteral("FRETE POR CONTA"));
    danfeCampo(b, QStringLiteral("Codigo_ANTT"), 130.5, 52.9, 30.0, 6.1, danfeL("CÓDIGO ANTT"));
    danfeCampo(b, QStringLiteral("Placa"), 160.5, 52.9, 30.0, 6.1, danfeL("PLACA DO VEÍCULO"));
    danfeCampo(b, QStringLiteral("Placa_Sigla_Estado"), 190.5, 52.9, 12.0, 6.1, QStringLiteral("UF"));
    danfeCampo(b, QStringLiteral("CNPJ_Transportadora"), 202.5, 52.9, 62.8, 6.1, QStringLiteral("CNPJ"));
    danfeCampo(b, QStringLiteral("Endereco_Transportadora"), 0.5, 59.0, 120.0, 6.1, danfeL("ENDEREÇO"));
    danfeCampo(b, QStringLiteral("Municipio_Transportadora"), 120.5, 59.0, 70.0, 6.1, danfeL("MUNICÍPIO"));
    danfeCampo(b, QStringLiteral("UF_Transportadora"), 190.5, 59.0, 12.0, 6.1, QStringLiteral("UF"));
    danfeCampo(b, QStringLiteral("Inscricao_Transportadora"), 202.5, 59.0, 62.8, 6.1, danfeL("INSCRIÇÃO ESTADUAL"));
    danfeCampo(b, QStringLiteral("Qtde_Volumes"), 0.5, 65.1, 40.0, 6.1, QStringLiteral("QUANTIDADE"), Qt::AlignRight);
    danfeCampo(b, QStringLiteral("Especie_Volumes"), 40.5, 65.1, 50.0, 6.1, danfeL("ESPÉCIE"));
    danfeCampo(b, QStringLiteral("Marca_Volumes"), 90.5, 65.1, 50.0, 6.1, QStringLiteral("MARCA"));
    danfeCampo(b, QStringLiteral("Peso_Bruto"), 140.5, 65.1, 62.0, 6.1, QStringLiteral("PESO BRUTO"), Qt::AlignRight);
    danfeCampo(b, QStringLiteral("Peso_Liquido"), 202.5, 65.1, 62.8, 6.1, danfeL("PESO LÍQUIDO"), Qt::AlignRight);

    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Produtos"), 0.5, 72.0, 60.0, danfeL("DADOS DO PRODUTO/SERVIÇO"));
    b.addBox(QStringLiteral("shpCabecalho_Itens"), {0.5, 74.9, 264.6, 2.4});
    // The headings live in the title band, so they print once, while the cells below them repeat
    // in the detail band.
    for (const DanfeColuna &col : kDanfeColunas)
        b.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(col.nome), {col.esquerda, 74.9, col.largura, 2.1}, danfeL(col.titulo))
            .setFontSize(4)
            .setBold(true)
            .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The values are read when the band prints, not when it is laid out, so Carregar may come
    // after the constructor.
    b.beforePrint = [this](BandEvent &) { Preencher_Corpo(); };
}

void TrptFA_Impressao_DANFE::Preencher_Corpo()
{
    Band &b = qrpDANFE.titleBand();
    // Takes the complete item name, prefix included, unlike the helper of the same name in
    // Preencher_Item.
    const auto set = [&b](const char *nome, const QString &texto) { b.text(QString::fromLatin1(nome)).setText(texto); };
    set("qrdbRazao_Social", Cabecalho("Razao_Social").trimmed());
    set("qrdbCNPJ_CPF_Terceiro", Formatar_CNPJ_CPF(Cabecalho("CNPJ_CPF_Terceiro").trimmed()));
    // With no invoice loaded the moment stays invalid, and the cell is then left blank.
    const QDateTime emissao = cdsFA_Impressao_DANFE.isEmpty() ? QDateTime()
                                                              : cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
    set("qrdbData_Emissao", emissao.isValid() ? vx::dateTimeToStr(emissao) : QString());
    set("qrdbEndereco_Terceiro", Cabecalho("Endereco_Terceiro").trimmed() + QStringLiteral(", ") + Completar_Zeros_Esquerda(QString::number(Cabecalho("Numero_Terceiro").toLongLong()), 5) + QStringLiteral(" - ") + Cabecalho("Complemento_Terceiro").trimmed());
    set("qrdbBairro_Terceiro", Cabecalho("Bairro_Terceiro").trimmed());
    set("qrdbCEP_Terceiro", Cabecalho("CEP_Terceiro").trimmed());
    // One flag governs both the date and the time of departure, so they are printed or left blank
    // together.
    const bool semSaida = cdsFA_Impressao_DANFE.isEmpty() || cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("Data_Saida_NF_Fat"))->isNull();
    const QDateTime saida = semSaida ? QDateTime() : cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("Data_Saida_NF_Fat"))->asDateTime();
    set("qrdbData_Saida", semSaida ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), saida));
    set("qrdbHora_Saida", semSaida ? QString() : vx::formatDateTime(QStringLiteral("hh:nn:ss"), saida));
    set("qrdbMunicipio_Terceiro", Cabecalho("Municipio_Terceiro").trimmed());
    // Area code and phone are kept as stored, without the conversion to a number used for the
    // issuer's phones. The fax is added only when its number is filled in.
    QString fone = QLatin1Char('(') + Cabecalho("DDD_Comercial_Terceiro").trimmed() + QLatin1Char(')') + Cabecalho("Telefone_Comercial_Terceiro").trimmed();
    if (!Cabecalho("Telefone_Fax_Terceiro").trimmed().isEmpty())
        fone += QStringLiteral(" / (") + Cabecalho("DDD_Fax_Terceiro").trimmed() + QLatin1Char(')') + Cabecalho("Telefone_Fax_Terceiro").trimmed();
    set("qrdbFone_Fax_Terceiro", fone);
    set("qrdbUF_Terceiro", Cabecalho("UF_Terceiro").trimmed());
    set("qrdbInscricao_Estadual_Terceiro", Cabecalho("Inscricao_Estadual_Terceiro").trimmed());

    // Asked once, so that the five figures that depend on it come from the same source: ICMS base,
    // ICMS value, products total, IPI and invoice total. Freight, insurance and other expenses
    // come from the header in both cases.
    const bool retorno = Possui_Retorno();
    set("qrdbBase_ICMS", danfeFormatar(retorno ? Valor_Base_Calculo_ICMS : Valor_Cabecalho("ICMS_Base_Fat"), "#,###,###,##0.00"));
    set("qrdbValor_ICMS", danfeFormatar(retorno ? Valor_ICMS : Valor_Cabecalho("ICMS_Valor_Total_Fat"), "#,###,###,##0.00"));
    set("qrdbBase_ICMS_Subst", QString());
    set("qrdbValor_ICMS_Subst", QString());
    set("qrdbValor_Total_Produtos", danfeFormatar(retorno ? Valor_Total_Produtos : Valor_Cabecalho("Valor_Total_Mercadoria_Fat"), "#,###,###,##0.00"));
    set("qrdbValor_Frete", danfeFormatar(Valor_Cabecalho("Valor_Total_Frete_NF_Fat"), "###,###,##0.00"));
    set("qrdbValor_Seguro", danfeFormatar(Valor_Cabecalho("Valor_Total_Seguro_NF_Fat"), "###,###,##0.00"));
    set("qrdbDesconto", QString());
    set("qrdbOutras_Despesas", danfeFormatar(Valor_Cabecalho("Outras_Despesas_Acessorias"), "###,###,##0.00"));
    set("qrdbValor_IPI", danfeFormatar(retorno ? Valor_IPI : Valor_Cabecalho("IPI_Valor_Total_Fat"), "#,###,###,##0.00"));
    set("qrdbValor_Total_Nota", danfeFormatar(retorno ? Valor_Total_Nota_Fiscal : Valor_Cabecalho("Valor_Total_NF_Fat"), "#,###,###,##0.00"));

    set("qrdbNome_Razao_Transportadora", Cabecalho("Nome_Razao_Transportadora").trimmed());
    set("qrdbResponsavel_Frete", Cabecalho("Descricao_Responsavel_Frete").trimmed());
    set("qrdbCodigo_ANTT", QString());
    set("qrdbPlaca", Cabecalho("Placa").trimmed());
    set("qrdbPlaca_Sigla_Estado", Cabecalho("Placa_Sigla_Estado").trimmed());
    QString cnpj, endereco, municipio, uf, inscricao;
    // The carrier's registration details are looked up only for freight responsible 1. For other
    // values the five strings stay empty and clear their cells, while the carrier's name and the
    // plate still print.
    if (Cabecalho("ID_Responsavel_Frete").toInt() == 1) {
        // The common end of two selects, for the address and the state registration. The carrier
        // is identified together with the company, so both values are needed.
        const QString transportadora = QStringLiteral(" From PG_Transportadora  Where ID_Transportadora = %1    and ID_Empresa = %2")
                                           .arg(vx::sqlNumber(Cabecalho("ID_Transportadora").toLongLong()),
                                                vx::sqlNumber(Cabecalho("ID_Empresa").toLongLong()));
        cnpj = Formatar_CNPJ_CPF(Cabecalho("CNPJ_CPF_Transportadora").trimmed());
        // Each column has its IsNull because in SQL Server adding a null to a text gives null, and
        // one missing part would blank the whole address.
        endereco = Select_Generico_Valor_Geral(
                       QStringLiteral("Select RTrim(IsNull(Endereco_Transportadora, '')) + ', ' + Cast(IsNull(Numero_Transportadora, 0) as VarChar(10)) + ' - ' + "
                                      "RTrim(IsNull(Complemento_Transportadora, '')) + ' - ' + RTrim(IsNull(Bairro_Transportadora, '')) + ' - ' + "
                                      "IsNull(CEP_Transportadora, '')")
                       + transportadora)
                       .trimmed();
        // A municipality is matched by country, state and its own number; leaving out a part of
        // that join could bring a town from another state.
        municipio = Select_Generico_Valor_Geral(
                        QStringLiteral("Select M.Nome_Municipio  From PG_Transportadora T, PG_Municipio M  Where T.ID_Transportadora = %1    and T.ID_Empresa = %2"
                                       "    and M.ID_Pais = T.ID_Pais    and M.Codigo_Estado = T.Codigo_Estado    and M.ID_Municipio = T.ID_Municipio")
                            .arg(vx::sqlNumber(Cabecalho("ID_Transportadora").toLongLong()), vx::sqlNumber(Cabecalho("ID_Empresa").toLongLong())))
                        .trimmed();
        // The state's letters are found by country and state code, then put in capitals.
        uf = Select_Generico_Valor_Geral(
                 QStringLiteral("Select E.Sigla_Estado  From PG_Transportadora T, PG_Estado E  Where T.ID_Transportadora = %1    and T.ID_Empresa = %2"
                                "    and E.ID_Pais = T.ID_Pais    and E.Codigo_Estado = T.Codigo_Estado")
                     .arg(vx::sqlNumber(Cabecalho("ID_Transportadora").toLongLong()), vx::sqlNumber(Cabecalho("ID_Empresa").toLongLong())))
                 .trimmed()
                 .toUpper();
        inscricao = Select_Generico_Valor_Geral(QStringLiteral("Select Inscr_Est_Transportadora") + transportadora).trimmed();
    }
    set("qrdbCNPJ_Transportadora", cnpj);
    set("qrdbEndereco_Transportadora", endereco);
    set("qrdbMunicipio_Transportadora", municipio);
    set("qrdbUF_Transportadora", uf);
    set("qrdbInscricao_Transportadora", inscricao);
    set("qrdbQtde_Volumes", QString::number(Cabecalho("Qtde_Vol_Transportados").toLongLong()));
    set("qrdbEspecie_Volumes", Cabecalho("Especie_Vol_Transportados").trimmed());
    set("qrdbMarca_Volumes", Cabecalho("Marca_Vol_Transportados").trimmed());
    set("qrdbPeso_Bruto", danfeFormatar(Valor_Cabecalho("Peso_Total_Bruto_NF_Fat"), "#,##0.000") + QStringLiteral(" TON"));
    set("qrdbPeso_Liquido", danfeFormatar(Valor_Cabecalho("Peso_Total_Liquido_NF_Fat"), "#,##0.000") + QStringLiteral(" TON"));
}

// Finds the titles issued for the invoice. The third party has to be both debtor and billing
// party, hence %2 twice, and invoice 1234 is compared as 1234 in the document number and as
// '00001234' in the title number. The date goes as yyyyMMdd, which SQL Server reads the same way
// under different language settings. A null amount comes back as 0. The values go in through a
// single arg call, so a "%" inside one of them is not taken for another placeholder.
QString TrptFA_Impressao_DANFE::Sentenca_Vencimentos(int ID_Empresa, int ID_Terceiro, int ID_Nota_Fiscal, const QDate &Data_Emissao)
{
    // The title number is text: compared padded to 8 digits, never converted (other titles may
    // carry letters).
    return QStringLiteral("Select Top 6 Data_Vencimento, IsNull(Titulo_Valor, 0) as Titulo_Valor  From FI_Titulo  Where ID_Empresa = %1"
                          "    and ID_Especie_Titulo = 1    and ID_Terceiro = %2    and ID_Terceiro_Cobranca = %2    and Numero_Documento = %3"
                          "    and Right('00000000' + RTrim(FI_Numero_Titulo), 8) = %4    and Data_Emissao = %5  Order By Data_Vencimento")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Terceiro), vx::sqlNumber(ID_Nota_Fiscal),
             vx::sqlText(Completar_Zeros_Esquerda(QString::number(ID_Nota_Fiscal), 8)),
             vx::sqlText(Data_Emissao.toString(QStringLiteral("yyyyMMdd"))));
}

void TrptFA_Impressao_DANFE::Preencher_Vencimentos_e_Valores_Duplicatas()
{
    Band &b = qrpDANFE.titleBand();
    const QString numero = Cabecalho("ID_Nota_Fiscal").trimmed();
    const QDateTime emissao = cdsFA_Impressao_DANFE.isEmpty() ? QDateTime()
                                                              : cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
    // Closed before the command changes, so that the rows belong to the current invoice and not to
    // an earlier one.
    cdsVencimentos.close();
    cdsVencimentos.setCommandText(Sentenca_Vencimentos(Cabecalho("ID_Empresa").toInt(), Cabecalho("ID_Terceiro").toInt(), numero.toInt(), emissao.date()));
    cdsVencimentos.open();
    // Counts the boxes filled and carries on into the second loop. With two titles, boxes 00 and
    // 01 are filled and 02 to 05 are cleared.
    int i = 0;
    for (cdsVencimentos.first(); !cdsVencimentos.eof() && i < 6; cdsVencimentos.next(), ++i) {
        const QString n = Completar_Zeros_Esquerda(QString::number(i), 2);
        b.text(QStringLiteral("qrlVencimento_Fatura_") + n)
            .setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), cdsVencimentos.fieldByName(QStringLiteral("Data_Vencimento"))->asDate()));
        b.text(QStringLiteral("qrlValor_Fatura_") + n)
            .setText(danfeFormatar(cdsVencimentos.fieldByName(QStringLiteral("Titulo_Valor"))->asDecimal(), "#,###,###,##0.00"));
    }
    // Without this, an invoice with fewer instalments would keep showing those of the one printed
    // before it.
    for (; i < 6; ++i) {
        const QString n = Completar_Zeros_Esquerda(QString::number(i), 2);
        b.text(QStringLiteral("qrlVencimento_Fatura_") + n).setText(QString());
        b.text(QStringLiteral("qrlValor_Fatura_") + n).setText(QString());
    }
    cdsVencimentos.close();
}

// ---- Item rows ----

void TrptFA_Impressao_DANFE::Montar_Itens()
{
    Band &b = qrpDANFE.detail();
    // The column rules are created with this same height, so rows stacked one under another form
    // unbroken vertical lines.
    b.setHeight(2.6);
    for (const DanfeColuna &col : kDanfeColunas)
        b.addText(QStringLiteral("qrdb") + QString::fromLatin1(col.nome), {col.esquerda, 0.2, col.largura, 2.4})
            .setFontSize(5)
            .setBold(true)
            .setAlignment(col.alinhamento | Qt::AlignVCenter);
    // The number is padded to two digits, linColuna_00 to linColuna_12. Preencher_Item builds the
    // names the same way to stretch the lines.
    for (int i = 0; i < 13; ++i)
        b.addVerticalLine(QStringLiteral("linColuna_%1").arg(i, 2, 10, QLatin1Char('0')), kDanfeRegras[i], 0, 2.6);
    // Runs for each row as it prints; the context gives that row's values and the page it falls
    // on.
    b.beforePrint = [this](BandEvent &e) { Preencher_Item(e.band, e.context); };
}

void TrptFA_Impressao_DANFE::Preencher_Item(Band &b, const ReportContext &c)
{
    // Adds the "qrdb" prefix itself, so the calls below pass the column's name from kDanfeColunas.
    const auto set = [&b](const char *nome, const QString &texto) { b.text(QStringLiteral("qrdb") + QString::fromLatin1(nome)).setText(texto); };
    set("Numero_Lote", c.text(QStringLiteral("Numero_Lote")).trimmed());
    set("Descricao_Produto_Servico", c.text(QStringLiteral("Descricao_Produto_Servico")).trimmed());
    set("Classificacao_Fiscal", c.text(QStringLiteral("Classificacao_Fiscal")).trimmed());

    const int empresa = c.value(QStringLiteral("ID_Empresa")).toInt();
    // The origin belongs to the lot, not to the invoice item, so it is looked up by company, lot
    // series and lot number. An empty answer converts to 0, which CST_Item turns into origin digit
    // "0".
    const QString origem = Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Origem_Compra  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
            .arg(vx::sqlNumber(empresa), vx::sqlText(c.text(QStringLiteral("Serie_Lote_Item_Fat")).trimmed()),
                 vx::sqlNumber(c.value(QStringLiteral("ID_Lote_Item_Fat")).toLongLong())));
    set("CST", CST_Item(origem.trimmed().toInt(), c.text(QStringLiteral("Codigo_ICMS_CST"))));

    // Looked up on the first row and kept for the others, since it depends on the recipient and on
    // the direction, which the header fixes for the whole invoice. Carregar puts back the negative
    // marker.
    if (primeiroDigitoCFOP_ < 0)
        primeiroDigitoCFOP_ = Retornar_Primeiro_Digito_CFOP(Cabecalho("ID_Terceiro").toInt(),
                                                            Cabecalho("Nota_Fiscal_de_Entrada").trimmed() == QLatin1String("S") ? QStringLiteral("E") : QStringLiteral("S"));
    // Operations may keep the whole code ("5101"): the cell takes its last three digits.
    QString cfop = c.text(QStringLiteral("Identificador_CFOP")).trimmed().right(3);
    // An item without a code of its own takes the one of its operation, cut to three digits in the
    // same way. With first digit 5, "5101" becomes "101" and prints as "5.101".
    if (cfop.isEmpty())
        cfop = Select_Generico_Valor_Geral(
                   QStringLiteral("Select Identificador_CFOP  From PG_Entrada_Saida  Where ID_Empresa = %1    and ID_Entrada_Saida = %2    and NF_de_Servicos = 'N'")
                       .arg(vx::sqlNumber(empresa), vx::sqlNumber(c.value(QStringLiteral("ID_Entrada_Saida")).toLongLong())))
                   .trimmed()
                   .right(3);
    set("CFOP", QString::number(primeiroDigitoCFOP_) + QLatin1Char('.') + cfop);

    // Read once because it fills its own cell and also decides the decimals of the unit price.
    const QString unidade = c.text(QStringLiteral("Codigo_Unidade")).trimmed();
    set("Codigo_Unidade", unidade);
    set("Qtd_Item_Fat", danfeFormatar(c.decimal(QStringLiteral("Qtd_Item_Fat")), "#,###,##0.000"));
    set("Preco_Unitario_Item_Fat", Preco_Unitario(c.decimal(QStringLiteral("Preco_Unitario_Item_Fat")), unidade));
    set("Valor_Item_Fat", danfeFormatar(c.decimal(QStringLiteral("Valor_Item_Fat"))));
    set("ICMS_Aliquota_Item_Fat", danfeFormatar(c.decimal(QStringLiteral("ICMS_Aliquota_Item_Fat")), "#00.00"));
    set("IPI_Aliquota_Item_Fat", danfeFormatar(c.decimal(QStringLiteral("IPI_Aliquota_Item_Fat")), "#00.00"));
    set("IPI_Valor_Item_Fat", danfeFormatar(c.decimal(QStringLiteral("IPI_Valor_Item_Fat"))));

    // The rules of the last row run down towards the page footer and close the grid.
    const int total = cdsFA_Nota_Fiscal_Item_DANFE.recordCount();
    // Counts steps of 15 units, starting from 15 on the first page, where the title band takes up
    // space, and from 60 on the others. The item count is the invoice's total, not the page's. Ten
    // items on page 1 leave 5 steps, or 75 units, about 19.8 mm; forty items seen from page 2
    // leave 20 steps, about 79.4 mm.
    int n = (c.pageNumber() == 1 ? 15 : 60) - total;
    // Reached when the items use up the allowance, such as 15 or more on page 1. The rules then
    // get 5 steps, so their height does not become zero or negative.
    if (n < 1)
        n = 5;
    // Done on each row, not just the last: the shapes are shared by the rows, and a new page
    // changes the height. Position and width are kept, so only the lower end moves.
    for (int i = 0; i < 13; ++i) {
        ShapeItem &regra = b.shape(QStringLiteral("linColuna_%1").arg(i, 2, 10, QLatin1Char('0')));
        QRectF r = regra.geometry();
        r.setHeight(n * 15 * kDanfeUnidade);
        regra.setGeometry(r);
    }
}

// ---- Page footer: additional data ----

void TrptFA_Impressao_DANFE::Montar_Dados_Adicionais()
{
    Band &b = qrpDANFE.pageFooter();
    // The frame starts at 0.3 and is 28.8 mm high, which brings it exactly to the lower edge of
    // the band.
    b.setHeight(29.1);
    // Opaque: the column rules of the last item row stop at the footer instead of crossing it.
    b.addBox(QStringLiteral("shpDados_Adicionais"), {0.5, 0.3, 264.8, 28.8}).setFill(Qt::white);
    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Dados_Adicionais"), 1.1, 0.7, 50.0, QStringLiteral("DADOS ADICIONAIS"));
    // Wraps inside 208.8 mm and so ends at 209.9, just short of the rule at 210.6 that separates
    // the tax authority's space. Preencher_Dados_Adicionais_NFe finds this item by name.
    b.addText(QStringLiteral("qrmDados_Adicionais"), {1.1, 3.7, 208.8, 24.6}).setFontSize(6).setBold(true).setWordWrap(true);
    b.addVerticalLine(QStringLiteral("linReservado_Fisco"), 210.6, 0.3, 28.8);
    danfeTituloBloco(b, QStringLiteral("qrlTitulo_Reservado_Fisco"), 211.2, 0.7, 40.0, QStringLiteral("RESERVADO AO FISCO"));
}

void TrptFA_Impressao_DANFE::Preencher_Dados_Adicionais_NFe()
{
    QStringList linhas;
    // Emission type 5 puts the contingency notice first, ahead of the invoice's own texts.
    if (Cabecalho("NFE_Tipo_de_Emissao").toInt() == 5)
        linhas << danfeL("DANFE em Contingência - impresso em decorrência de problemas técnicos");
    // The texts are selected by series and number together. The dataset is closed first so that
    // the new command is the one that opens.
    cdsFA_Nota_Fiscal_Texto.close();
    cdsFA_Nota_Fiscal_Texto.setCommandText(
        QStringLiteral("Select Texto_NF_Faturamento  From FA_Nota_Fiscal_Texto  Where ID_Serie = %1    and ID_Nota_Fiscal = %2")
            .arg(vx::sqlNumber(Cabecalho("ID_Serie").toLongLong()), vx::sqlNumber(Cabecalho("ID_Nota_Fiscal").toLongLong())));
    cdsFA_Nota_Fiscal_Texto.open();
    // One record becomes one line of the block; trimming removes the padding around it, while an
    // empty text still takes up a line.
    for (cdsFA_Nota_Fiscal_Texto.first(); !cdsFA_Nota_Fiscal_Texto.eof(); cdsFA_Nota_Fiscal_Texto.next())
        linhas << cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Texto_NF_Faturamento"))->asString().trimmed();
    cdsFA_Nota_Fiscal_Texto.close();
    // Replaces the whole block, so nothing stays from an earlier invoice. With no notice and no
    // records, the text becomes empty.
    qrpDANFE.pageFooter().text(QStringLiteral("qrmDados_Adicionais")).setText(linhas.join(QLatin1Char('\n')));
}
