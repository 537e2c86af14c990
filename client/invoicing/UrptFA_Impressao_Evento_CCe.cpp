/*
 * Builds and previews a one-letter A4 report for an electronic correction letter. The constructor
 * lays out every band once, before any data exists, and the printed fields are bound only by
 * column name, so the aliases in the Select of Abrir and the names in Montar_Relatorio must change
 * together. Abrir fills the public cursor, linhas_ feeds its rows to the report, and Visualizar
 * shows the result. Call Abrir before Visualizar, because the preview itself opens nothing.
 */
#include "client/invoicing/UrptFA_Impressao_Evento_CCe.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"

using namespace vx::report;

namespace {

// Plain ASCII on purpose or not, it has to stay so: the title band reads it with fromLatin1, and
// an accented letter in this UTF-8 source would print as two wrong characters. The adjacent pieces
// are joined by the compiler, so each one but the last carries its own trailing space.
const char *const kCCe_Condicao_Uso =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser utilizada "
    "para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja relacionado com: I - as variaveis "
    "que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da "
    "prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de "
    "saida.";

} // namespace

// The layout can be built here because all members already exist when the body runs. linhas_
// refers to the cursor declared above it in the class, so that order of declaration matters.
TrptFA_Impressao_Evento_CCe::TrptFA_Impressao_Evento_CCe(QWidget *owner) : owner_(owner)
{
    Montar_Relatorio();
}

// Reports no failure to the caller: a letter that is not in status 3, or whose event is missing,
// simply leaves the cursor without rows.
void TrptFA_Impressao_Evento_CCe::Abrir(int ID_Serie, int ID_Nota_Fiscal, int ID_Carta_Correcao)
{
    // The inner joins decide whether there is a row at all: the letter needs its invoice and an
    // event of type 110110 with the same ID_NFe_Evento. The left joins only add names and states,
    // so a missing partner or state leaves blanks instead of losing the letter. The issuer F is
    // not tied to the invoice; it is the partner of the current company, put in as %4. All four
    // values go in through a single arg call, matched by number and not by position, which is why
    // %4 may stand before %1 in the text.
    const QString sentenca =
        QStringLiteral(
            "Select A.ID_Serie, A.ID_Nota_Fiscal, C.Data_Emissao_NF_Fat, C.Chave_Acesso_NFE,"
            " Case When C.NFE_Tipo_de_Emissao = 5 Then 'Contingência FS DA' When C.NFE_Tipo_de_Emissao = 1 Then 'Emissão Normal' Else '' End"
            " as Tipo_de_Emissao,"
            " D.Razao_Social as Razao_Social_Destinatario, D.CNPJ_CPF as CNPJ_CPF_Destinatario, E.Sigla_Estado as Sigla_Estado_Destinatario,"
            " F.Razao_Social as Razao_Social_Emitente, F.CNPJ_CPF as CNPJ_CPF_Emitente, G.Sigla_Estado as Sigla_Estado_Emitente,"
            " A.ID_NFe_Evento as Numero_Sequencia, A.Descricao_Carta_Correcao, B.Numero_Protocolo as Numero_Protocolo_Evento,"
            " B.Data_e_Hora as Data_e_Hora_Evento, B.Descricao_Evento, C.NFE_Numero_Protocolo_Autoriz, C.NFE_Data_Protocolo_Autoriz,"
            " C.ID_Status_Faturamento"
            " From FA_Nota_Fiscal_Carta_Correcao A"
            " Inner Join FA_Nota_Fiscal_NFe_Evento B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
            " and B.ID_NFe_Evento = A.ID_NFe_Evento and B.Tipo_Evento = '110110'"
            " Inner Join FA_Nota_Fiscal C On C.ID_Serie = A.ID_Serie and C.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
            " Left Join PG_Terceiro D On D.ID_Terceiro = C.ID_Terceiro"
            " Left Join PG_Estado E On E.ID_Pais = D.ID_Pais and E.Codigo_Estado = D.Codigo_Estado"
            " Left Join PG_Terceiro F On F.ID_Terceiro = %4"
            " Left Join PG_Estado G On G.ID_Pais = F.ID_Pais and G.Codigo_Estado = F.Codigo_Estado"
            " Where A.ID_Serie = %1 and A.ID_Nota_Fiscal = %2 and A.ID_Carta_Correcao = %3 and A.ID_Status_Carta_Correcao = 3")
            .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal), vx::sqlNumber(ID_Carta_Correcao),
                 vx::sqlNumber(Retornar_Terceiro_Empresa_Atual()));
    Abrir_Tabela(cdsFA_Nota_Fiscal_Carta_Correcao_Impressao, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Carta_Correcao_Impressao"),
                 sentenca);
}

void TrptFA_Impressao_Evento_CCe::Montar_Relatorio()
{
    // The report keeps the address of linhas_, a member of this object, so the object must stay
    // where it is while the report is in use.
    Report &r = qrpEvento_CCe;
    r.setTitle(QStringLiteral("Impressão de Evento de Carta de Correção Eletrônica"));
    // A4 is 210 wide, so side margins of 10 leave 190. That is the width of the section bars and
    // the right limit for each row of fields below.
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 10, 10, 10));
    // Without rows the preview still shows the form with its fixed texts, rather than nothing.
    r.setPrintIfEmpty(true);
    r.setSource(&linhas_);
    // Item names are ASCII and go through fromLatin1; the visible texts have accents and need
    // fromUtf8. The same split holds in rotulo.
    const auto secao = [](Band &b, const char *nome, double y, const char *texto) {
        b.addText(QString::fromLatin1(nome), {0, y, 190, 5}, QString::fromUtf8(texto)).setBold(true).setFill(QColor(220, 220, 220));
    };
    const auto rotulo = [](Band &b, const char *nome, double x, double y, double w, const char *texto) {
        b.addText(QString::fromLatin1(nome), {x, y, w, 4}, QString::fromUtf8(texto)).setFontSize(7);
    };
    // The return type is spelled out because a lambda would otherwise return a copy of the item,
    // and a format chained on the call would be set on that copy, not on the item in the band.
    const auto campo = [](Band &b, const char *nome, double x, double y, double w, const char *campoNome) -> TextItem & {
        return b.addField(QString::fromLatin1(nome), {x, y, w, 5}, QString::fromLatin1(campoNome));
    };

    Band &titulo = r.titleBand();
    titulo.setHeight(40);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 0, 190, 8}, QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"))
        .setFontSize(14)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    titulo.addText(QStringLiteral("qrlCondicao_Uso"), {0, 10, 190, 28}, QString::fromLatin1(kCCe_Condicao_Uso)).setFontSize(8).setWordWrap(true);

    Band &d = r.detail();
    // Each section with captions follows one grid from its top y: bar at y, captions at y + 6,
    // values at y + 10, next bar at y + 17. EMITENTE starts at 82, so its captions are at 88, its
    // values at 92, and DESTINATÁRIO starts at 99. Moving one section means moving all that
    // follow. The last text ends at 136 + 6 = 142, inside the 150 of the band.
    d.setHeight(150);
    secao(d, "qrlDados_CCe", 0, "DADOS DA CARTA DE CORREÇÃO ELETRÔNICA");
    rotulo(d, "qrlOcorrencia", 0, 6, 60, "Ocorrência");
    campo(d, "qrdbDescricao_Evento", 0, 10, 60, "Descricao_Evento");
    rotulo(d, "qrlNumero_Sequencia", 62, 6, 30, "Número da Sequência");
    campo(d, "qrdbNumero_Sequencia", 62, 10, 30, "Numero_Sequencia");
    rotulo(d, "qrlProtocolo_Evento", 94, 6, 50, "Protocolo Autorização");
    campo(d, "qrdbNumero_Protocolo_Evento", 94, 10, 50, "Numero_Protocolo_Evento");
    rotulo(d, "qrlData_Hora_Evento", 146, 6, 44, "Data e Hora do Evento");
    campo(d, "qrdbData_e_Hora_Evento", 146, 10, 44, "Data_e_Hora_Evento").setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));

    secao(d, "qrlCorrecao", 17, "CORREÇÃO");
    // The free text of the letter takes 40 of height, from 23 to 63, and the next section bar is
    // at 65. A taller box needs everything below it shifted and the band height raised.
    d.addField(QStringLiteral("qrdbDescricao_Carta_Correcao"), {0, 23, 190, 40}, QStringLiteral("Descricao_Carta_Correcao")).setWordWrap(true);

    secao(d, "qrlDados_NFe", 65, "DADOS NF-e");
    rotulo(d, "qrlNumero_NFe", 0, 71, 30, "Número NF-e");
    campo(d, "qrdbID_Nota_Fiscal", 0, 75, 30, "ID_Nota_Fiscal");
    rotulo(d, "qrlData_Emissao", 32, 71, 28, "Data de Emissão");
    campo(d, "qrdbData_Emissao_NF_Fat", 32, 75, 28, "Data_Emissao_NF_Fat").setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    rotulo(d, "qrlChave_Acesso", 62, 71, 90, "Chave de Acesso");
    campo(d, "qrdbChave_Acesso_NFE", 62, 75, 90, "Chave_Acesso_NFE");
    rotulo(d, "qrlTipo_Emissao", 154, 71, 36, "Tipo de Emissão");
    campo(d, "qrdbTipo_de_Emissao", 154, 75, 36, "Tipo_de_Emissao");

    secao(d, "qrlEmitente", 82, "EMITENTE");
    rotulo(d, "qrlCNPJ_Emitente", 0, 88, 40, "CNPJ");
    campo(d, "qrdbCNPJ_CPF_Emitente", 0, 92, 40, "CNPJ_CPF_Emitente");
    rotulo(d, "qrlRazao_Social_Emitente", 42, 88, 130, "Razão Social");
    campo(d, "qrdbRazao_Social_Emitente", 42, 92, 130, "Razao_Social_Emitente");
    rotulo(d, "qrlUF_Emitente", 174, 88, 16, "UF");
    campo(d, "qrdbSigla_Estado_Emitente", 174, 92, 16, "Sigla_Estado_Emitente");

    secao(d, "qrlDestinatario", 99, "DESTINATÁRIO");
    rotulo(d, "qrlCNPJ_Destinatario", 0, 105, 40, "CNPJ/CPF");
    campo(d, "qrdbCNPJ_CPF_Destinatario", 0, 109, 40, "CNPJ_CPF_Destinatario");
    rotulo(d, "qrlRazao_Social_Destinatario", 42, 105, 130, "Razão Social");
    campo(d, "qrdbRazao_Social_Destinatario", 42, 109, 130, "Razao_Social_Destinatario");
    rotulo(d, "qrlUF_Destinatario", 174, 105, 16, "UF");
    campo(d, "qrdbSigla_Estado_Destinatario", 174, 109, 16, "Sigla_Estado_Destinatario");

    secao(d, "qrlSituacao_Atual", 116, "SITUAÇÃO ATUAL");
    rotulo(d, "qrlOcorrencia_NFe", 0, 122, 60, "Ocorrência");
    // Computed at print time from the invoice's status: 3 gives "Autorizada", and any other value
    // gives an empty text. A null status converts to 0 and so also prints blank. The protocol and
    // date beside it are printed whatever the status is.
    d.addText(QStringLiteral("qrlAutorizada"), {0, 126, 60, 5}).setExpression([](const ReportContext &c) {
        return c.value(QStringLiteral("ID_Status_Faturamento")).toLongLong() == 3 ? QStringLiteral("Autorizada") : QString();
    });
    rotulo(d, "qrlProtocolo_NFe", 62, 122, 60, "Protocolo");
    campo(d, "qrdbNFE_Numero_Protocolo_Autoriz", 62, 126, 60, "NFE_Numero_Protocolo_Autoriz");
    rotulo(d, "qrlData_Hora_NFe", 124, 122, 66, "Data | Hora");
    campo(d, "qrdbNFE_Data_Protocolo_Autoriz", 124, 126, 66, "NFE_Data_Protocolo_Autoriz").setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));

    d.addText(QStringLiteral("qrlRodape"), {0, 136, 190, 6},
              QStringLiteral("ESTA CARTA DE CORREÇÃO ELETRÔNICA PODERÁ SER CONSULTADA NO SITE DA SEFAZ"))
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
}

void TrptFA_Impressao_Evento_CCe::Visualizar()
{
    preview(qrpEvento_CCe, owner_);
}
