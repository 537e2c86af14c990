/*
 * Prints an invoice on a pre-printed form through a text printer. The registered runner copies the
 * invoice keys and printer sequences from the loader widget and calls Execute. Execute has
 * Ler_e_Montar read the data and collect texts with their line and column in textos_, checks the
 * last lines used against the form, sorts the texts by line and only then sends them to the port.
 * The limits are known only after the layout, so these steps cannot change places. Failures thrown
 * as standard exceptions end in the one catch of Execute.
 */
#include "client/invoicing/URptImpressao_de_Nota_Fiscal.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Conexao_Cliente.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/files/IniFile.h"
#include "platform/format/EditMask.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/printing/Impressao_Texto.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {

// Used as the opening sequence when Impressao_51 is not set, and put after each text that begins
// with PI15, so that the style does not run on into the next text.
const QString kNfeNormal = QStringLiteral("\x1b!\x01");
// The CNPJ mask takes 14 digits and the CPF mask 11, the same lengths as the rows of zeros used
// below for recipients from another country.
const QString kNfeMascaraCNPJ = QStringLiteral("00.000.000/0000-00;0;_");
const QString kNfeMascaraCPF = QStringLiteral("000.000.000-00;0;_");
const QString kNfeMascaraCEP = QStringLiteral("00000-000;0;_");
const QString kNfeValor = QStringLiteral("#,###,##0.00");

// A failure of the print, shown after the common message.
struct NfeFalha : std::runtime_error {
    // Deriving from std::runtime_error lets the single catch in Execute treat these messages like
    // other failures. The text is kept as UTF-8, which is what toStdString produces.
    explicit NfeFalha(const QString &texto) : std::runtime_error(texto.toStdString()) {}
};

// An empty dataset gives the same empty text as a null field. Together with Escrever, which drops
// empty texts, this lets the layout read a missing recipient or carrier without asking first.
QString nfeTexto(const vx::ClientDataSet &ds, const char *campo)
{
    if (ds.isEmpty())
        return QString();
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? QString() : f->asString();
}

// Absent and null both become 0, so a caller that must tell them from a stored 0 has to ask the
// field itself, as the item loop does for the lot and the classification.
qint64 nfeInteiro(const vx::ClientDataSet &ds, const char *campo)
{
    if (ds.isEmpty())
        return 0;
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? 0 : f->asInteger();
}

// Zero for a missing value lets the sums and comparisons of the layout run without null tests.
vx::Decimal nfeDecimal(const vx::ClientDataSet &ds, const char *campo)
{
    if (ds.isEmpty())
        return vx::Decimal();
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// A null date gives an empty text, which Escrever then leaves off the form.
QString nfeData(const vx::ClientDataSet &ds, const char *campo)
{
    if (ds.isEmpty())
        return QString();
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? QString() : f->asDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Right alignment puts the last digits of a column under each other: a six-character amount in a
// width of 12 gets six blanks in front. A text longer than the width is not cut, so it would run
// past its column.
QString nfeValor(const vx::Decimal &valor, int largura, const QString &formato = kNfeValor)
{
    return vx::formatFloat(formato, valor).rightJustified(largura, QLatin1Char(' '));
}

QString nfeMascara(const QString &mascara, const QString &valor)
{
    return vx::EditMask(mascara).displayText(valor);
}

// Every type other than J, an empty one included, is shown with the CPF mask.
QString nfeCNPJ_CPF(const QString &tipoPessoa, const QString &numero)
{
    return nfeMascara(tipoPessoa.trimmed() == QLatin1String("J") ? kNfeMascaraCNPJ : kNfeMascaraCPF, numero.trimmed());
}

// The item's product classification: the sales-order item's product when there is one.
const QString kNfeClassificacaoItem = QStringLiteral(
    "  Left Join VD_Pedido_Item PI On PI.ID_Pedido_Venda = I.ID_Pedido_Venda    and PI.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
    "  Left Join CE_Produto P On P.ID_Produto = IsNull(PI.ID_Produto, I.ID_Produto_Item_Fat)"
    "  Left Join PG_Classificacao_Fiscal C On C.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal");

} // namespace

TRptImpressao_de_Nota_Fiscal::TRptImpressao_de_Nota_Fiscal(QWidget *) {}

// Only stores the text; nothing reaches the printer before Execute has sorted the list. An empty
// text takes no entry, so optional fields can be passed without a test.
void TRptImpressao_de_Nota_Fiscal::Escrever(int Linha, int Coluna, const QString &Texto)
{
    if (!Texto.isEmpty())
        textos_.push_back({Linha, Coluna, Texto});
}

// Gives no result to the caller: a refused question, an invoice too long for the form and a
// failure all end in a plain return, the last two after a message.
void TRptImpressao_de_Nota_Fiscal::Execute()
{
    if (!vx::confirm(QStringLiteral("Tem Certeza que você deseja imprimir essa nota Fiscal???\rA impressora está posicionada ???")))
        return;
    // Declared outside the try so that the catch can still pass it to Fechar_Porta_apos_Falha,
    // whether or not it was opened.
    vx::PrinterPort porta;
    try {
        const QString caminho = TConexao_Cliente::Caminho_Arquivo();
        // Checked before the printer name is read, so a missing file ends with a message that
        // names its path and not with a failure further on.
        if (!QFileInfo(caminho).isFile())
            throw NfeFalha(QStringLiteral("O arquivo \"%1\" não existe !!!").arg(caminho));
        const QString Porta_da_Impressora =
            vx::IniFile(caminho).value(QStringLiteral("IMPRESSORA_NF"), QStringLiteral("IMPR_DE_REDE_IMPRESSAO_NF"));
        // The whole form is laid out before the port opens, so an invoice that does not fit
        // leaves the forms in the printer untouched.
        textos_.clear();
        // Fills the last lines used and the list of classifications, which the test below compares
        // with the limits of the form.
        Ler_e_Montar();
        if (ultimaLinhaParcelas_ > Ultima_Linha_Parcelas || ultimaLinhaItens_ > Ultima_Linha_Itens
            || Vetor_Codigos_Fiscais.size() > Maximo_Classificacoes) {
            vx::information(QStringLiteral("A Nota Fiscal não cabe no formulário pré-impresso (itens até a linha 52, parcelas até a linha 30, "
                                           "até 18 classificações fiscais). Impressão não efetuada!"));
            return;
        }
        // Printing only moves forward: every text of a line before any text of a later one,
        // in the order laid out within a line.
        std::stable_sort(textos_.begin(), textos_.end(),
                         [](const Texto_Posicionado &a, const Texto_Posicionado &b) { return a.Linha < b.Linha; });
        // From here on the form in the printer can be written on or moved, so a later failure may
        // leave it partly printed.
        Abrir_Porta_Impressora(porta, Porta_da_Impressora, Impressao_51 ? QStringLiteral("\x1b(s4099T\x1b(s13H") : kNfeNormal);
        for (const Texto_Posicionado &t : textos_)
            Imprimir_na_Posicao(porta, t.Texto, t.Linha, t.Coluna);
        Saltar_Pagina_Impressora(porta);
        Fechar_Porta_Impressora(porta);
    } catch (const std::exception &e) {
        // Reading, layout and printing all fail into this message, so it cannot know whether paper
        // was used and words the advice to cancel the invoice as a condition.
        vx::error(QStringLiteral("Erro na Impressão da Nota Fiscal!!!\rCaso a mesma tenha sido impressa, cancele a Nota no sistema!!!\r")
                  + Fechar_Porta_apos_Falha(porta, e));
    }
}

// Reads the invoice with its related records and places each text by form line and column. Its
// blocks need not follow the order of the lines, since Execute sorts them. That sort is stable,
// though, so two texts on one line print in the order they are placed here, and a new text must be
// put in at its column's turn.
void TRptImpressao_de_Nota_Fiscal::Ler_e_Montar()
{
    // This condition starts without an alias, so a select that uses it must end in "N.", as those
    // below do. The item condition in the next line carries its alias "I." itself.
    const QString nfNota = QStringLiteral("ID_Serie = %1    and N.ID_Nota_Fiscal = %2").arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal));
    const QString nfItem = QStringLiteral("I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2").arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal));
    // Two companies are in use. The current one limits the recipient, the nature of operation, the
    // header texts and the carrier, while the invoice's own company serves the tax office, the
    // instalments and the look-up of operation 922.
    const int empresaAtual = frmMain->Empresa_Atual;

    vx::ClientDataSet cdsFA_Nota_Fiscal(QStringLiteral("cdsFA_Nota_Fiscal"));
    Abrir_Tabela(cdsFA_Nota_Fiscal, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"),
                 QStringLiteral("Select N.ID_Empresa, N.CFOPS_NF_Fat, N.Data_Emissao_NF_Fat, N.Valor_Total_Seguro_NF_Fat, N.Peso_Total_Liquido_NF_Fat,"
                                " N.Peso_Total_Bruto_NF_Fat, N.Valor_Total_Frete_NF_Fat, N.ICMS_Base_Fat, N.ICMS_Valor_Total_Fat,"
                                " N.Valor_Total_Mercadoria_Fat, N.Qtde_Vol_Transportados, N.Especie_Vol_Transportados, N.IPI_Base_Fat,"
                                " N.IPI_Valor_Total_Fat, N.Valor_Total_NF_Fat, N.Marca_Vol_Transportados, N.ID_PT_Entrada_Saida,"
                                " N.ID_Responsavel_Frete, N.ID_Condicao_Pagamento, N.ID_Terceiro, N.Nota_Fiscal_de_Entrada,"
                                " N.Outras_Despesas_Acessorias, N.ID_Representante, T.Texto_NF_Faturamento"
                                "  From FA_Nota_Fiscal N  Left Join FA_Nota_Fiscal_Texto T On T.ID_Serie = N.ID_Serie    and T.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                                "  Where N.")
                     + nfNota);
    // Without this stop the helpers would turn the missing record into empty texts and zeros, and
    // an almost blank form would be printed.
    if (cdsFA_Nota_Fiscal.isEmpty())
        throw NfeFalha(QStringLiteral("Nota Fiscal %1 não encontrada!").arg(ID_Nota_Fiscal));
    const auto nota = [&](const char *campo) { return nfeTexto(cdsFA_Nota_Fiscal, campo); };
    const auto notaValor = [&](const char *campo) { return nfeDecimal(cdsFA_Nota_Fiscal, campo); };
    const int ID_Empresa = int(nfeInteiro(cdsFA_Nota_Fiscal, "ID_Empresa"));
    const int ID_Terceiro = int(nfeInteiro(cdsFA_Nota_Fiscal, "ID_Terceiro"));
    const qint64 ID_Condicao_Pagamento = nfeInteiro(cdsFA_Nota_Fiscal, "ID_Condicao_Pagamento");
    // Splitting an empty text would give a list with one empty line, hence the test first. In the
    // pattern "\r\n" stands before the single characters so that a Windows line break counts once
    // and not twice.
    const QStringList Texto_Nota = nota("Texto_NF_Faturamento").trimmed().isEmpty()
                                       ? QStringList()
                                       : nota("Texto_NF_Faturamento").trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    // The company, the recipient with its representative, the billing address, the orders,
    // the nature of operation and the company's header texts.
    const QString Posto_Fiscal_da_Comarca =
        Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Posto_Fiscal_da_Comarca, '')  From PG_Empresa  Where ID_Empresa = %1")
                                      .arg(vx::sqlNumber(ID_Empresa)))
            .trimmed();
    vx::ClientDataSet cdsTerceiro(QStringLiteral("cdsPG_Terceiro"));
    // The left joins keep the recipient when its state or municipality is not found. If the
    // recipient has no record under the current company, the dataset is empty and its fields read
    // as empty texts.
    Abrir_Tabela(cdsTerceiro, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"),
                 QStringLiteral("Select T.Razao_Social, T.Tipo_de_Pessoa, T.CNPJ_CPF, T.Inscricao_Estadual, T.Endereco, T.Numero, T.Complemento,"
                                " T.Bairro, T.CEP, T.Telefone_Comercial, T.Telefone_Fax, E.Sigla_Estado, M.Nome_Municipio, T.ID_Pais,"
                                " T.Nr_Inscricao_SUFRAMA  From PG_Terceiro T"
                                "  Left Join PG_Estado E On E.ID_Pais = T.ID_Pais    and E.Codigo_Estado = T.Codigo_Estado"
                                "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais    and M.Codigo_Estado = T.Codigo_Estado    and M.ID_Municipio = T.ID_Municipio"
                                "  Where T.ID_Terceiro = %1    and T.ID_Empresa = %2")
                     .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(empresaAtual)));
    const auto terceiro = [&](const char *campo) { return nfeTexto(cdsTerceiro, campo).trimmed(); };
    const QString Nome_Representante =
        Select_Generico_Valor_SFA(QStringLiteral("Select R.Nome_Razao_Representante  From FA_Nota_Fiscal N"
                                                 "  Join PG_Representante R On R.ID_Representante = N.ID_Representante  Where N.")
                                  + nfNota)
            .trimmed()
            .left(30);
    vx::ClientDataSet cdsCobranca(QStringLiteral("cdsPG_Terceiro_Cobranca"));
    Abrir_Tabela(cdsCobranca, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Cobranca"),
                 QStringLiteral("Select C.Endereco_Cobranca, C.Numero_Cobranca, C.Complemento_Cobranca, C.Bairro_Cobranca, C.CEP_Cobranca,"
                                " E.Sigla_Estado, M.Nome_Municipio  From PG_Terceiro_Cobranca C"
                                "  Left Join PG_Estado E On E.ID_Pais = C.ID_Pais_Cobranca    and E.Codigo_Estado = C.Codigo_Estado_Cobranca"
                                "  Left Join PG_Municipio M On M.ID_Pais = C.ID_Pais_Cobranca    and M.Codigo_Estado = C.Codigo_Estado_Cobranca"
                                "    and M.ID_Municipio = C.ID_Municipio_Cobranca  Where C.ID_Terceiro = %1")
                     .arg(vx::sqlNumber(ID_Terceiro)));
    vx::ClientDataSet cdsPedidos(QStringLiteral("cdsPedidos"));
    Abrir_Tabela(cdsPedidos, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"),
                 QStringLiteral("Select Distinct I.ID_Pedido_Venda  From FA_Nota_Fiscal_Item I  Where ") + nfItem
                     + QStringLiteral("    and I.ID_Pedido_Venda Is Not Null  Order By I.ID_Pedido_Venda"));
    QStringList pedidos;
    for (cdsPedidos.first(); !cdsPedidos.eof(); cdsPedidos.next())
        pedidos << QString::number(nfeInteiro(cdsPedidos, "ID_Pedido_Venda"));
    const QString Lista_Pedidos = pedidos.join(QLatin1Char('-'));
    const QString Natureza_da_Operacao =
        Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Descricao_Nat_Oper_NF, '')  From PG_Entrada_Saida  Where ID_Empresa = %1"
                                                 "    and ID_Entrada_Saida = %2")
                                      .arg(vx::sqlNumber(empresaAtual), vx::sqlNumber(ID_Entrada_Saida)))
            .trimmed();
    vx::ClientDataSet cdsCabecalho(QStringLiteral("cdsFA_Linha_Cabecalho_Filial"));
    Abrir_Tabela(cdsCabecalho, QStringLiteral("SFA"), QStringLiteral("dspFA_Linha_Cabecalho_Filial"),
                 QStringLiteral("Select Linha, Coluna, Texto_Linha, Condensado  From FA_Linha_Cabecalho_Filial  Where ID_Empresa = %1"
                                "  Order By Linha, Coluna")
                     .arg(vx::sqlNumber(empresaAtual)));

    // The classification legend: code "000" + "-" + classification, in reply order.
    vx::ClientDataSet cdsClassificacao(QStringLiteral("cdsClassificacao"));
    // Uses the same join text as the item select, so the legend explains the very codes the items
    // print in column 72. Distinct gives a code shared by several items a single entry.
    Abrir_Tabela(cdsClassificacao, QStringLiteral("Geral"), QStringLiteral("dspPG_Classificacao_Fiscal"),
                 QStringLiteral("Select Distinct C.Codigo_Classificacao_Fiscal, C.Classificacao_Fiscal  From FA_Nota_Fiscal_Item I")
                     + kNfeClassificacaoItem + QStringLiteral("  Where ") + nfItem
                     + QStringLiteral("    and C.Codigo_Classificacao_Fiscal Is Not Null  Order By C.Codigo_Classificacao_Fiscal"));
    // Emptied first because Execute compares its size with the limit of the form. Code 7 becomes
    // an entry beginning with "007-".
    Vetor_Codigos_Fiscais.clear();
    for (cdsClassificacao.first(); !cdsClassificacao.eof(); cdsClassificacao.next())
        Vetor_Codigos_Fiscais << QString::number(nfeInteiro(cdsClassificacao, "Codigo_Classificacao_Fiscal")).rightJustified(3, QLatin1Char('0'))
                                     + QLatin1Char('-') + nfeTexto(cdsClassificacao, "Classificacao_Fiscal").trimmed();

    // The instalments, as the server answers them.
    std::vector<TFormas_Pagto> parcelas;
    {
        QDomDocument resposta;
        // If the answer does not load, the list stays empty and the form is laid out without
        // instalments.
        if (Carregar_XML(resposta, Enviar_Comando_SFA(QStringLiteral("<retornar_vencimentos>") + Elemento_Comando("id_empresa", ID_Empresa)
                                                       + Elemento_Comando("id_terceiro", ID_Terceiro)
                                                       + Elemento_Comando("id_serie_fiscal", ID_Serie)
                                                       + Elemento_Comando("id_nota_fiscal", ID_Nota_Fiscal)
                                                       + QStringLiteral("</retornar_vencimentos>")))) {
            const QDomElement raiz = resposta.documentElement();
            const QDomNodeList titulos = raiz.elementsByTagName(QStringLiteral("titulo_vencimentos"));
            const QDomNodeList datas = raiz.elementsByTagName(QStringLiteral("datas_vencimentos"));
            const QDomNodeList valores = raiz.elementsByTagName(QStringLiteral("valores_vencimentos"));
            // Title, date and value come as three parallel lists matched by position, so the loop
            // ends with the shortest. The point of a value becomes a comma before the conversion:
            // "150.75" is handed on as "150,75".
            for (int i = 0; i < titulos.size() && i < datas.size() && i < valores.size(); ++i)
                parcelas.push_back({titulos.at(i).toElement().text().trimmed(),
                                    QDate::fromString(datas.at(i).toElement().text().trimmed(), QStringLiteral("dd/MM/yyyy")),
                                    vx::strToDecimalDef(valores.at(i).toElement().text().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')))});
        }
    }

    // ---- Header area and instalments ----
    Escrever(4, 1, Condensado(QStringLiteral("Representante: ") + Nome_Representante));
    for (int n = 0; n < 12 && n < Texto_Nota.size(); ++n)
        Escrever(5 + n, 1, Condensado(Texto_Nota.at(n)));
    // The same mark goes into one of two places: column 111 for an entry invoice, column 100
    // otherwise.
    Escrever(5, nota("Nota_Fiscal_de_Entrada").trimmed() == QLatin1String("S") ? 111 : 100, QStringLiteral("XX"));
    Escrever(5, 126, QString::number(ID_Nota_Fiscal).rightJustified(6, QLatin1Char('0')));
    bool linha9Livre = true;
    for (cdsCabecalho.first(); !cdsCabecalho.eof(); cdsCabecalho.next()) {
        const int linha = int(nfeInteiro(cdsCabecalho, "Linha"));
        const QString texto = nfeTexto(cdsCabecalho, "Texto_Linha").trimmed();
        linha9Livre = linha9Livre && linha != 9;
        Escrever(linha, int(nfeInteiro(cdsCabecalho, "Coluna")),
                 nfeTexto(cdsCabecalho, "Condensado").trimmed() == QLatin1String("S") ? Condensado(texto) : texto);
    }
    if (!Posto_Fiscal_da_Comarca.isEmpty() && linha9Livre)
        Escrever(9, 76, QStringLiteral("PFC - ") + Posto_Fiscal_da_Comarca);
    Escrever(12, 48, Natureza_da_Operacao);
    Escrever(12, 76, nota("CFOPS_NF_Fat").trimmed());
    const QString razao = terceiro("Razao_Social").left(60).trimmed();
    // There are 53 columns between this field at 48 and the document number at 101, so a name of
    // more than 50 characters is condensed. The cut at 60 limits it further.
    Escrever(15, 48, razao.size() > 50 ? Condensado(razao) : razao);
    const QString tipoPessoa = terceiro("Tipo_de_Pessoa");
    const bool brasil = nfeInteiro(cdsTerceiro, "ID_Pais") == 55;
    // A recipient whose country is not 55 gets zeros in place of its document, 14 for type J and
    // 11 otherwise, so that the mask chosen by type has all its digits.
    const QString documento = brasil ? terceiro("CNPJ_CPF")
                                     : (tipoPessoa == QLatin1String("J") ? QStringLiteral("00000000000000") : QStringLiteral("00000000000"));
    if (!cdsTerceiro.isEmpty())
        Escrever(15, 101, nfeCNPJ_CPF(tipoPessoa, documento));
    Escrever(15, 123, nfeData(cdsFA_Nota_Fiscal, "Data_Emissao_NF_Fat"));
    const QString endereco =
        cdsTerceiro.isEmpty() ? QString()
                              : (terceiro("Endereco") + QStringLiteral(" Nr") + terceiro("Numero") + QLatin1Char(' ') + terceiro("Complemento")).trimmed();
    const QString cep = cdsTerceiro.isEmpty() ? QString() : nfeMascara(kNfeMascaraCEP, terceiro("CEP"));
    Escrever(17, 48, endereco);
    Escrever(17, 94, Condensado(terceiro("Bairro")));
    Escrever(17, 114, Condensado(cep));
    Escrever(18, 1, Condensado(QStringLiteral("Nosso(s) Pedido(s) Nr.: ") + Lista_Pedidos.left(35)));
    if (Lista_Pedidos.size() >= 36)
        Escrever(19, 1, Condensado(Lista_Pedidos.mid(35, 57)));
    Escrever(19, 48, terceiro("Nome_Municipio"));
    if (!cdsTerceiro.isEmpty())
        Escrever(19, 79, terceiro("Telefone_Comercial") + QLatin1Char('/') + terceiro("Telefone_Fax"));
    Escrever(19, 98, terceiro("Sigla_Estado"));
    Escrever(19, 105, terceiro("Inscricao_Estadual"));
    if (Lista_Pedidos.size() >= 93)
        Escrever(20, 1, Condensado(Lista_Pedidos.mid(92, 157)));
    const auto cobranca = [&](const char *campo) { return nfeTexto(cdsCobranca, campo).trimmed(); };
    const bool temCobranca = !cdsCobranca.isEmpty();
    Escrever(21, 58, temCobranca ? cobranca("Endereco_Cobranca") + QStringLiteral(" Nr ") + cobranca("Numero_Cobranca") + QLatin1Char(' ')
                                       + cobranca("Complemento_Cobranca")
                                 : endereco);
    Escrever(22, 48,
             temCobranca ? cobranca("Bairro_Cobranca") + QLatin1Char(' ') + cobranca("Nome_Municipio") + QLatin1Char(' ') + cobranca("Sigla_Estado")
                               + QLatin1Char(' ') + nfeMascara(kNfeMascaraCEP, cobranca("CEP_Cobranca"))
                         : terceiro("Bairro") + QLatin1Char(' ') + terceiro("Nome_Municipio") + QLatin1Char(' ') + terceiro("Sigla_Estado")
                               + QLatin1Char(' ') + cep);
    // Legend lines 23 to 27 share their lines with the instalments from line 22: per line the
    // legend's entries first, then the instalment.
    const auto legenda = [&](int linha) {
        for (int k = 0; k < 4; ++k) {
            const int entrada = (linha - 23) * 4 + k;
            if (entrada < Maximo_Classificacoes && entrada < Vetor_Codigos_Fiscais.size())
                Escrever(linha, 1 + 11 * k, Condensado(Vetor_Codigos_Fiscais.at(entrada)));
        }
    };
    int linha = 22;
    for (const TFormas_Pagto &p : parcelas) {
        if (linha >= 23 && linha <= 27)
            legenda(linha);
        Escrever(linha, 99, p.Parcela);
        // A date that could not be read from the answer is invalid and gives an empty text, so the
        // instalment prints without it.
        Escrever(linha, 111, p.Data_Vencto.toString(QStringLiteral("dd/MM/yyyy")));
        Escrever(linha, 122, nfeValor(p.Valor_da_Parcela, 12));
        ++linha;
    }
    // With no instalments this gives 21, which passes the limit test in Execute.
    ultimaLinhaParcelas_ = linha - 1;
    for (int l = std::max(linha, 23); l <= 27; ++l)
        legenda(l);

    // ---- Items ----
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item(QStringLiteral("cdsFA_Nota_Fiscal_Item"));
    // The left joins keep items that have no sales order, loading or expedition; their extra
    // fields then read as empty or 0. The order by item number sets the order on the form and
    // decides which item is first for the test of comDetalhe.
    Abrir_Tabela(cdsFA_Nota_Fiscal_Item, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"),
                 QStringLiteral("Select I.ID_Nota_Fiscal_Item, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, I.Descricao_Item_Fat,"
                                " C.Codigo_Classificacao_Fiscal, I.ID_Entrada_Saida, I.ICMS_Reducao_Item_Fat, I.ICMS_Isentos_Item_Fat,"
                                " I.ICMS_Outros_Item_Fat, I.Qtde_Pecas_Item_Fat, I.Codigo_Unidade, I.Quantidade_Item_Fat, I.Preco_Unitario_Item_Fat,"
                                " I.Valor_Item_Fat, I.Valor_ZFranca_Item_Fat, I.ICMS_Aliquota_Item_Fat, I.IPI_Aliquota_Item_Fat, I.IPI_Valor_Item_Fat,"
                                " I.ID_Pedido_Venda, V.Pedido_Compra_Cliente, PI.Codigo_Material_no_Cliente,"
                                " IsNull(X.Qtde_Pecas_Liberada, 0) as Qtde_Pecas_Liberada  From FA_Nota_Fiscal_Item I")
                     + kNfeClassificacaoItem
                     + QStringLiteral("  Left Join VD_Pedido V On V.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                      "  Left Join FA_Carregamento_Item CI On CI.ID_Carregamento = I.ID_Carregamento"
                                      "    and CI.ID_Carregamento_Item = I.ID_Carregamento_Item"
                                      "  Left Join PR_Expedicao X On X.ID_Expedicao = CI.ID_Expedicao  Where ")
                     + nfItem + QStringLiteral("  Order By I.ID_Nota_Fiscal_Item"));
    const auto item = [&](const char *campo) { return nfeTexto(cdsFA_Nota_Fiscal_Item, campo).trimmed(); };
    const auto itemValor = [&](const char *campo) { return nfeDecimal(cdsFA_Nota_Fiscal_Item, campo); };
    const int operacao922 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("922"), QStringLiteral("S"), ID_Empresa);
    cdsFA_Nota_Fiscal_Item.first();
    const bool comDetalhe = cdsFA_Nota_Fiscal_Item.recordCount() <= 10 && nfeInteiro(cdsFA_Nota_Fiscal_Item, "ID_Pedido_Venda") > 0
                            && ID_Condicao_Pagamento > 0;
    vx::Decimal zonaFranca;
    linha = 31;
    // Stays 0 for an invoice without items, which passes the limit test.
    ultimaLinhaItens_ = 0;
    for (; !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        // Asked on the field because nfeInteiro gives 0 for null, which would print as 000000.
        // Series A with lot 123 prints as A000123.
        if (!cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("ID_Lote_Item_Fat"))->isNull())
            Escrever(linha, 3, item("Serie_Lote_Item_Fat") + QString::number(nfeInteiro(cdsFA_Nota_Fiscal_Item, "ID_Lote_Item_Fat")).rightJustified(6, QLatin1Char('0')));
        const QString descricao = item("Descricao_Item_Fat");
        // From column 14 to the classification at 72 there are 58 columns, so a description of 59
        // characters or more is set between PI15 and the normal style.
        Escrever(linha, 14, descricao.size() >= 59 ? PI15 + descricao + kNfeNormal : descricao);
        // Asked on the field for the same reason as the lot: a null would otherwise print as code
        // 000.
        if (!cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("Codigo_Classificacao_Fiscal"))->isNull())
            Escrever(linha, 72, QString::number(nfeInteiro(cdsFA_Nota_Fiscal_Item, "Codigo_Classificacao_Fiscal")).rightJustified(3, QLatin1Char('0')));
        QString cst = QStringLiteral("00");
        // The first match wins, so an item with both a reduction and an exempt value gets 51 and
        // not 40. The test of operacao922 above 0 matters because an item without an operation
        // reads as 0 and would otherwise match a look-up that gave 0.
        if ((operacao922 > 0 && nfeInteiro(cdsFA_Nota_Fiscal_Item, "ID_Entrada_Saida") == operacao922) || itemValor("ICMS_Reducao_Item_Fat") > 0)
            cst = QStringLiteral("51");
        else if (itemValor("ICMS_Isentos_Item_Fat") > 0)
            cst = QStringLiteral("40");
        else if (itemValor("ICMS_Outros_Item_Fat") > 0)
            cst = QStringLiteral("50");
        Escrever(linha, 76, cst);
        const vx::Decimal pecas = itemValor("Qtde_Pecas_Item_Fat");
        // Pieces take precedence over the item's own unit: both cases share columns 80 and 83, so
        // only one of them can print. A count below 1 falls back to the unit and its quantity with
        // three decimals.
        if (pecas >= 1) {
            Escrever(linha, 80, QStringLiteral("PCS"));
            Escrever(linha, 83, nfeValor(pecas, 9, QStringLiteral("0")));
        } else {
            Escrever(linha, 80, item("Codigo_Unidade"));
            Escrever(linha, 83, nfeValor(itemValor("Quantidade_Item_Fat"), 9, QStringLiteral("#####0.000")));
        }
        // A price with more than two decimals prints its five, condensed, three columns on.
        const vx::Decimal preco = itemValor("Preco_Unitario_Item_Fat");
        // Comparing with the rounded price detects further decimals: 1.25 prints with two at
        // column 90, 1.255 with five at column 93. The width is applied before the printer
        // sequences are added, so these do not use up any of the 12 places.
        if (preco > 0 && preco.round(2) != preco)
            Escrever(linha, 93, PI15 + nfeValor(preco, 12, QStringLiteral("####,##0.00000")) + kNfeNormal);
        else
            Escrever(linha, 90, nfeValor(preco, 12, QStringLiteral("####,##0.00")));
        // The Valor_ZFranca_Item_Fat amount is added back to the item's value and collected for
        // the discount line after the items. A value of 93 with an amount of 7 prints as 100, and
        // the 7 is part of that discount.
        zonaFranca += itemValor("Valor_ZFranca_Item_Fat");
        Escrever(linha, 102, nfeValor(itemValor("Valor_Item_Fat") + itemValor("Valor_ZFranca_Item_Fat"), 13));
        Escrever(linha, 117, vx::floatToStr(itemValor("ICMS_Aliquota_Item_Fat")));
        Escrever(linha, 122, vx::floatToStr(itemValor("IPI_Aliquota_Item_Fat")));
        Escrever(linha, 124, nfeValor(itemValor("IPI_Valor_Item_Fat"), 10));
        // The postfix increment keeps the line just written as the last one used and moves linha
        // to the next free line: after the first item these are 31 and 32.
        ultimaLinhaItens_ = linha++;
        const QString material = item("Codigo_Material_no_Cliente");
        const QString pedidoCompra = item("Pedido_Compra_Cliente");
        const qint64 pecasLiberadas = nfeInteiro(cdsFA_Nota_Fiscal_Item, "Qtde_Pecas_Liberada");
        // The second line is taken only when at least one of its three texts exists; otherwise the
        // next item follows directly and no blank line is lost.
        if (comDetalhe && (!material.isEmpty() || !pedidoCompra.isEmpty() || pecasLiberadas >= 1)) {
            if (!material.isEmpty())
                Escrever(linha, 14, PI15 + QStringLiteral("Cód:") + material + kNfeNormal);
            if (!pedidoCompra.isEmpty())
                Escrever(linha, 38, PI15 + QStringLiteral("P.Compra:") + pedidoCompra + kNfeNormal);
            if (pecasLiberadas > 0)
                Escrever(linha, 66, PI15 + QStringLiteral(" Pç:") + QString::number(pecasLiberadas) + kNfeNormal);
            ultimaLinhaItens_ = linha++;
        }
    }
    // Leaves one blank line after the items: if the next free line is 34, the discount goes on 35.
    // ultimaLinhaItens_ is set as well, so that Execute counts this line against the limit. The 7
    // percent is a constant of the text, while the amount is the sum collected in the loop.
    if (ID_Condicao_Pagamento > 0 && !terceiro("Nr_Inscricao_SUFRAMA").isEmpty()) {
        ultimaLinhaItens_ = linha + 1;
        Escrever(linha + 1, 15, QStringLiteral("DESCONTO       ") + vx::formatFloat(QStringLiteral("##0.00"), vx::Decimal(7)) + QStringLiteral("%       R$ ")
                                    + nfeValor(zonaFranca, 13));
    }

    // ---- Footer ----
    Escrever(53, 0, nfeValor(notaValor("ICMS_Base_Fat"), 17));
    // The footer has fixed lines from 53 on, directly below the item limit of 52, so a longer item
    // list would print over it. The totals are taken from the invoice record and not added up from
    // the items. Each width ends before the next field: 17 places from column 0 stop short of
    // column 19.
    Escrever(53, 19, nfeValor(notaValor("ICMS_Valor_Total_Fat"), 16));
    Escrever(53, 69, nfeValor(notaValor("Valor_Total_Mercadoria_Fat"), 17));
    Escrever(55, 0, nfeValor(notaValor("Valor_Total_Frete_NF_Fat"), 17));
    Escrever(55, 19, nfeValor(notaValor("Valor_Total_Seguro_NF_Fat"), 16));
    Escrever(55, 37, nfeValor(notaValor("Outras_Despesas_Acessorias"), 16));
    Escrever(55, 53, nfeValor(notaValor("IPI_Valor_Total_Fat"), 15));
    Escrever(55, 69, nfeValor(notaValor("Valor_Total_NF_Fat"), 17));
    vx::ClientDataSet cdsTransportadora(QStringLiteral("cdsPG_Transportadora"));
    // The carrier is reached in steps: the invoice's ID_PT_Entrada_Saida leads to a truck and the
    // truck to its carrier. These are inner joins, so one missing link empties the dataset and the
    // carrier's fields stay blank, while the freight code, volumes and weights, which come from
    // the invoice, are still placed.
    Abrir_Tabela(cdsTransportadora, QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora"),
                 QStringLiteral("Select T.ID_Transportadora, T.Nome_Razao_Transportadora, T.Tipo_de_Pessoa, T.CNPJ_CPF_Transportadora,"
                                " T.Inscr_Est_Transportadora, T.Endereco_Transportadora, T.Numero_Transportadora, T.Complemento_Transportadora,"
                                " M.Nome_Municipio, E.Sigla_Estado, C.Placa  From PT_Entrada_Saida P"
                                "  Join PG_Caminhao C On C.ID_Caminhao = P.ID_Caminhao"
                                "  Join PG_Transportadora T On T.ID_Transportadora = C.ID_Transportadora"
                                "  Left Join PG_Estado E On E.ID_Pais = T.ID_Pais    and E.Codigo_Estado = T.Codigo_Estado"
                                "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais    and M.Codigo_Estado = T.Codigo_Estado    and M.ID_Municipio = T.ID_Municipio"
                                "  Where P.ID_PT_Entrada_Saida = %1    and T.ID_Empresa = %2")
                     .arg(vx::sqlNumber(nfeInteiro(cdsFA_Nota_Fiscal, "ID_PT_Entrada_Saida")), vx::sqlNumber(empresaAtual)));
    const auto transp = [&](const char *campo) { return nfeTexto(cdsTransportadora, campo).trimmed(); };
    Escrever(58, 1, transp("Nome_Razao_Transportadora"));
    Escrever(58, 41, transp("ID_Transportadora"));
    Escrever(58, 54, nota("ID_Responsavel_Frete").trimmed());
    Escrever(58, 57, transp("Placa"));
    // The literal " Nr " would print even without a carrier, so the address cannot rely on
    // Escrever to drop it.
    if (!cdsTransportadora.isEmpty()) {
        Escrever(58, 69, nfeCNPJ_CPF(transp("Tipo_de_Pessoa"), transp("CNPJ_CPF_Transportadora")));
        Escrever(60, 1, transp("Endereco_Transportadora") + QStringLiteral(" Nr ") + transp("Numero_Transportadora") + QLatin1Char(' ')
                            + transp("Complemento_Transportadora"));
    }
    Escrever(60, 46, transp("Nome_Municipio"));
    Escrever(60, 67, transp("Sigla_Estado"));
    Escrever(60, 71, transp("Inscr_Est_Transportadora"));
    Escrever(62, 1, nfeValor(notaValor("Qtde_Vol_Transportados"), 6, QStringLiteral("#####0")));
    Escrever(62, 11, nota("Especie_Vol_Transportados").trimmed());
    Escrever(62, 27, nota("Marca_Vol_Transportados").trimmed());
    const QString semPeso = Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Raiz_CNPJ_Cliente_Sem_Peso, '')  From CA_Parametro")).trimmed();
    // The first eight digits of the recipient's document are compared with the parameter, and both
    // weights are left out on a match. The test for an empty parameter comes first because a
    // recipient without a document would otherwise match it and lose its weights.
    if (semPeso.isEmpty() || terceiro("CNPJ_CPF").left(8) != semPeso) {
        Escrever(62, 62, nfeValor(notaValor("Peso_Total_Bruto_NF_Fat"), 12, QStringLiteral("#####0.000")));
        Escrever(62, 74, nfeValor(notaValor("Peso_Total_Liquido_NF_Fat"), 12, QStringLiteral("#####0.000")));
    }
    // The lower part with the repeated number and the request to return the signed slip is left
    // out when Impressao_51 is set. Both texts begin with PI20E and end with Constante_Impressao,
    // not with kNfeNormal as the PI15 texts do.
    if (!Impressao_51) {
        Escrever(67, 120, PI20E + QString::number(ID_Nota_Fiscal).rightJustified(6, QLatin1Char('0')) + Constante_Impressao);
        Escrever(68, 60, PI20E + QStringLiteral("FAVOR DEVOLVER CANHOTO ASSINADO E CARIMBADO") + Constante_Impressao);
    }
}

void registerWindows_URptImpressao_de_Nota_Fiscal()
{
    // The values arrive as properties of the loader widget, so whoever opens this window must set
    // them under exactly these names. All of them are copied before Execute, which reads the keys
    // and sequences from the object.
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TRptImpressao_de_Nota_Fiscal"), [](QWidget &carregador) {
        TRptImpressao_de_Nota_Fiscal impressao(carregador.parentWidget());
        impressao.ID_Nota_Fiscal = vx::takeProperty(&carregador, "ID_Nota_Fiscal").toInt();
        impressao.ID_Serie = vx::takeProperty(&carregador, "ID_Serie").toInt();
        impressao.ID_Entrada_Saida = vx::takeProperty(&carregador, "ID_Entrada_Saida").toInt();
        // The sequences travel as bytes, and fromLatin1 turns each byte into the character of the
        // same value, so control bytes come through unchanged.
        impressao.Constante_Impressao = QString::fromLatin1(vx::takeProperty(&carregador, "Constante_Impressao").toByteArray());
        impressao.PI15 = QString::fromLatin1(vx::takeProperty(&carregador, "PI15").toByteArray());
        impressao.PI20E = QString::fromLatin1(vx::takeProperty(&carregador, "PI20E").toByteArray());
        impressao.Impressao_51 = vx::takeProperty(&carregador, "Impressao_51").toBool();
        impressao.Execute();
        // The result is Accepted even when the user declined or the print failed, so a caller
        // cannot tell from it whether the invoice was printed.
        return int(QDialog::Accepted);
    });
}
