/*
 * Lays out the opening or closing statement of a fiscal book and shows it in a preview. The
 * constructor fixes the positions once, Abrir loads the data of the current company, and
 * Visualizar opens the window. The page mixes two sources: the company's fields come from the
 * query by name, while the title, sheet, order number, book lines and date are members read
 * through pointers as the page prints. Those members therefore have to be filled, and Abrir
 * called, before Visualizar.
 */
#include "client/tax/UrptLF_Termo_de_Abertura_Encerramento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/UfrmMain.h"
#include "client/tax/Listagem_Livro_Fiscal.h"

#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

#include <QFont>

using namespace vx::report;

TrptLF_Termo_de_Abertura_Encerramento::TrptLF_Termo_de_Abertura_Encerramento(QWidget *owner)
    : owner_(owner), rows_(cdsLF_Termo_de_Abertura_Encerramento)
{
    Report &r = qrptLF_Termo_de_Abertura_Encerramento;
    r.setTitle(QStringLiteral("Termo de Abertura e Encerramento"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 10, 10, 10));
    // The detail band prints once per row of this source, so the query in Abrir decides how many
    // statements come out.
    r.setSource(&rows_);
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // Read after the page setup because it depends on it: 297 mm less two margins of 10 leaves
    // 277.
    const double largura = r.pageSetup().printableRect().width();
    constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
    // Holds the address of a member and reads it at print time, so the texts can be assigned after
    // construction.
    const auto texto = [](const QString *t) { return [t](const ReportContext &) { return QVariant(*t); }; };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlRegistro_de_Entrada_ou_Saida"), {0, 1, largura, 6})
        .setBold(true)
        .setFontSize(12)
        .setAlignment(kCentro)
        .setExpression(texto(&Registro));
    cabecalho.addText(QStringLiteral("qrlModelo"), {largura - 50, 1, 50, 5}, QStringLiteral("MODELO 1")).setAlignment(Qt::AlignRight);
    cabecalho.addText(QStringLiteral("qrlFolha"), {largura - 50, 7, 50, 5}).setAlignment(Qt::AlignRight).setExpression(texto(&Folha));

    Band &corpo = r.detail();
    // The whole statement is one band. With the 14 mm header it takes 174 of the 190 mm between
    // the margins, so it fits on one page.
    corpo.setHeight(160);
    corpo.addText(QStringLiteral("qrlTermo_de_Abertura_Encerramento"), {0, 4, largura, 7}).setBold(true).setFontSize(12).setAlignment(kCentro)
        .setExpression(texto(&Termo));
    corpo.addText(QStringLiteral("qrlNumero_de_Ordem"), {0, 13, largura, 6}).setAlignment(kCentro).setExpression(texto(&Numero_de_Ordem));
    // The vertical position of the next line. The blocks below advance it as they go, so moving
    // one of them shifts everything after it.
    double top = 24;
    // Adds one line of the book's text, indented 20 mm on both sides, and moves down 7 mm.
    const auto linha = [&](const QString &nome, const QString *t) { corpo.addText(nome, {20, top, largura - 40, 6}).setExpression(texto(t)); top += 7; };
    linha(QStringLiteral("qrlPrimeira_Linha_do_Livro"), &Primeira_Linha);
    linha(QStringLiteral("qrlSegunda_Linha_do_Livro"), &Segunda_Linha);
    linha(QStringLiteral("qrlTerceira_Linha_do_Livro"), &Terceira_Linha);
    corpo.addText(QStringLiteral("qrlAbaixo_Identificado"), {20, top, largura - 40, 6}, QStringLiteral("abaixo identificado:"));
    top += 9;
    // Caption and field pairs of one line, from the left margin of the block.
    const auto campos = [&](std::initializer_list<std::tuple<const char *, const char *, double, double>> pares) {
        // Each entry holds the caption, the field, the left edge and the field's width. The field
        // starts 42 mm after its caption: "Estado:" at 150 puts its field at 192, ending at 272 of
        // 277. Without a caption the field would start at the left edge itself. Both names derive
        // from the field name, so a field should appear only once.
        for (const auto &[rotulo, campo, x, w] : pares) {
            const QString r_ = QString::fromUtf8(rotulo);
            if (!r_.isEmpty())
                corpo.addText(QStringLiteral("qrl") + QString::fromLatin1(campo), {x, top, 40, 6}, r_);
            corpo.addField(QStringLiteral("qrdb") + QString::fromLatin1(campo), {x + (r_.isEmpty() ? 0 : 42), top, w, 6}, QString::fromLatin1(campo));
        }
        // Moved once after all the pairs, which is what keeps them on the same line.
        top += 7;
    };
    campos({{"Nome:", "Razao_Social_da_Empresa", 20, 200}});
    campos({{"Endereço:", "Endereco_Empresa", 20, 200}});
    campos({{"Nº:", "Numero_Empresa", 20, 20}});
    // campos has already moved down, so top - 7 returns to the line of the number. The complement
    // and the district fill the space to the right of that field, which ends at 82.
    corpo.addText(QStringLiteral("qrlComplemento"), {90, top - 7, 80, 6}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Complemento: ") + c.text(QStringLiteral("Complemento_Empresa")));
    });
    corpo.addText(QStringLiteral("qrlBairro"), {175, top - 7, 20, 6}, QStringLiteral("Bairro:"));
    corpo.addField(QStringLiteral("qrdbBairro_Empresa"), {196, top - 7, 70, 6}, QStringLiteral("Bairro_Empresa"));
    campos({{"Município:", "Nome_Municipio", 20, 80}, {"Estado:", "Nome_Estado", 150, 80}});
    campos({{"Inscrição Estadual nº:", "Inscricao_Estadual_Empresa", 20, 80}, {"Inscrição Municipal:", "Inscricao_Municipal_Empresa", 150, 80}});
    corpo.addText(QStringLiteral("qrlCNPJ"), {20, top, 200, 6}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("C.N.P.J. nº: ") + Mascarar_CNPJ(c.text(QStringLiteral("CNPJ_Empresa"))));
    });
    top += 7;
    // This caption needs more than the 40 mm that campos allows, so the pair is placed by hand.
    corpo.addText(QStringLiteral("qrlRegistro_Junta"), {20, top, 70, 6}, QStringLiteral("Registro na Junta Comercial sob nº:"));
    corpo.addField(QStringLiteral("qrdbRegistro_Junta_Comercial"), {92, top, 100, 6}, QStringLiteral("Registro_Junta_Comercial"));
    top += 12;
    corpo.addText(QStringLiteral("qrlData_Extenso"), {0, top, largura, 6}).setAlignment(kCentro).setExpression(texto(&Data_Extenso));
    top += 20;
    const double meia = largura / 2;
    // The dashes form the line to sign on, drawn once in each half of the page.
    const QString tracos(101, QLatin1Char('-'));
    for (int lado = 0; lado < 2; ++lado)
        corpo.addText(QStringLiteral("qrlAssinatura%1").arg(lado + 1), {lado * meia, top, meia, 5}, tracos).setAlignment(kCentro).setFontSize(8);
    top += 6;
    // From here the left half belongs to the taxpayer or legal representative and the right half
    // to the responsible partner. Both halves of a line are added before top moves on.
    corpo.addText(QStringLiteral("qrlAssinatura_Contribuinte"), {0, top, meia, 5},
                  QStringLiteral("(Assinatura do Contribuinte ou seu representante legal)"))
        .setAlignment(kCentro);
    corpo.addField(QStringLiteral("qrdbNome_do_Socio_Responsavel"), {meia, top, meia, 5}, QStringLiteral("Nome_do_Socio_Responsavel"))
        .setAlignment(kCentro);
    top += 6;
    corpo.addField(QStringLiteral("qrdbNome_Representante_Legal"), {0, top, meia, 5}, QStringLiteral("Nome_Representante_Legal")).setAlignment(kCentro);
    corpo.addText(QStringLiteral("qrlRG_Socio_Responsavel"), {meia, top, meia, 5}).setAlignment(kCentro).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("RG: ") + c.text(QStringLiteral("RG_do_Socio_Responsavel")));
    });
    top += 6;
    corpo.addText(QStringLiteral("qrlCRC"), {0, top, meia, 5}).setAlignment(kCentro).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("REGISTRO NO C.R.C Nº ") + c.text(QStringLiteral("CRC_Representante_Legal")));
    });
    corpo.addText(QStringLiteral("qrlCPF_do_Socio_Responsavel"), {meia, top, meia, 5}).setAlignment(kCentro).setExpression([](const ReportContext &c) {
        // Expects the eleven digits without punctuation: 12345678901 prints as 123.456.789-01. An
        // empty value stays empty instead of leaving bare separators behind the caption.
        const QString cpf = c.text(QStringLiteral("CPF_do_Socio_Responsavel")).trimmed();
        return QVariant(QStringLiteral("CPF: ")
                        + (cpf.isEmpty() ? cpf
                                         : cpf.mid(0, 3) + QLatin1Char('.') + cpf.mid(3, 3) + QLatin1Char('.') + cpf.mid(6, 3) + QLatin1Char('-')
                                               + cpf.mid(9, 2)));
    });
}

// Loads the company's row and tells whether there is one to print. The tables are joined by
// equality, so a company lacking its matching third party, municipality or state record also gives
// false.
bool TrptLF_Termo_de_Abertura_Encerramento::Abrir()
{
    // The column names, including the alias Razao_Social_da_Empresa, are the ones the layout asks
    // for by name; renaming one here means changing its field in the constructor.
    Abrir_Tabela(cdsLF_Termo_de_Abertura_Encerramento, QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"),
                 QStringLiteral("Select B.Razao_Social as Razao_Social_da_Empresa, A.Endereco_Empresa, A.Numero_Empresa, A.Complemento_Empresa,"
                                " A.Bairro_Empresa, C.Nome_Municipio, D.Nome_Estado, A.Inscricao_Estadual_Empresa, A.CNPJ_Empresa,"
                                " A.Inscricao_Municipal_Empresa, A.Registro_Junta_Comercial, A.Nome_Representante_Legal,"
                                " A.CRC_Representante_Legal, A.Nome_do_Socio_Responsavel, A.RG_do_Socio_Responsavel, A.CPF_do_Socio_Responsavel"
                                " From PG_Empresa A, PG_Terceiro B, PG_Municipio C, PG_Estado D"
                                " Where B.ID_Empresa = A.ID_Empresa and B.CNPJ_CPF = A.CNPJ_Empresa and C.ID_Municipio = A.ID_Municipio"
                                " and C.Codigo_Estado = A.Codigo_Estado and C.ID_Pais = A.ID_Pais and D.Codigo_Estado = A.Codigo_Estado"
                                " and D.ID_Pais = A.ID_Pais and A.ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual));
    return !cdsLF_Termo_de_Abertura_Encerramento.isEmpty();
}

void TrptLF_Termo_de_Abertura_Encerramento::Visualizar()
{
    // The window is a local object, so it exists only for the duration of the modal call below.
    ReportPreview janela(qrptLF_Termo_de_Abertura_Encerramento.layout(), owner_);
    // Adds the maximised flag to the current state, keeping any other flags.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
