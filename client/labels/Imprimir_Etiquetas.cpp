/*
 * Asks the server for the labels that belong to one reference, such as a receipt, an invoice or a
 * lot, and prints what the reply holds. The registered runner fills the fields through
 * Ler_Propriedades before Execute, which sends the XML of Montar_Requisicao and passes the
 * etiqueta nodes of the reply to Imprimir_Etiqueta. With label printers configured, the EPL
 * methods fill a TrptEtiqueta writer; otherwise the QR and RV methods fill the dataset of a report
 * form. Errors thrown in the EPL methods end the batch in Execute, while the form methods show
 * their own and let the next label follow.
 */
#include "client/labels/Imprimir_Etiquetas.h"

#include "client/labels/UfrmQR_Impressao_Etiqueta_Enderecamento.h"
#include "client/labels/UfrmQR_Impressao_Etiqueta_Ordem_Producao.h"
#include "client/labels/UfrmQR_Impressao_Etiqueta_Processo.h"
#include "client/labels/UfrmRV_Impressao_Etiqueta_Cliente.h"
#include "client/labels/UrptEtiqueta.h"
#include "client/shell/Conexao_Cliente.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {

// Ends in a blank because callers append the detail directly after it.
const QString kInformeErro = QStringLiteral("Informe o Erro à T.I...!!! ");

// Carries the message out of nested reads; the nearest catch, in Execute or in a form method,
// decides what the user sees. Being noreturn, it lets a caller go on after the check without
// handling the failed case again.
[[noreturn]] void falhar(const QString &texto)
{
    throw std::runtime_error(texto.toStdString());
}

// ---- Reading a label node ----

// The text of a child the label cannot go without.
QString texto(const QDomElement &No, const char *Nome)
{
    // Absence alone is an error: a child that exists but is empty comes back as an empty text, so
    // callers still have to deal with blanks. If the name occurs twice, the first child counts.
    const QDomElement filho = No.firstChildElement(QString::fromLatin1(Nome));
    if (filho.isNull())
        falhar(QStringLiteral("Não existe o nó %1.").arg(QString::fromLatin1(Nome)));
    return filho.text();
}

// The text of a child that may be missing (empty then).
QString opcional(const QDomElement &No, const char *Nome)
{
    return No.firstChildElement(QString::fromLatin1(Nome)).text();
}

// The text of a child taken only when present and not blank; empty otherwise.
QString preenchido(const QDomElement &No, const char *Nome)
{
    const QString valor = opcional(No, Nome);
    // The blank test works on a trimmed copy but the value goes back untrimmed, so a caller that
    // needs clean edges trims it itself, as is done for proprietario_lote.
    return valor.trimmed().isEmpty() ? QString() : valor;
}

// A number of a customer or process label: blank is zero.
int inteiro(const QString &Valor)
{
    return Valor.trimmed().isEmpty() ? 0 : int(vx::strToInt(Valor.trimmed()));
}

// A number that must be there (production-order and address labels).
int inteiroObrigatorio(const QDomElement &No, const char *Nome)
{
    // Fails on a missing node through texto; a blank one is handed to vx::strToInt as it is and
    // not turned into zero as inteiro does.
    return int(vx::strToInt(texto(No, Nome).trimmed()));
}

// Counterpart of inteiro for weights: blank is zero and is never handed to vx::strToFloat.
double decimal(const QString &Valor)
{
    return Valor.trimmed().isEmpty() ? 0 : vx::strToFloat(Valor.trimmed());
}

// Descriptions longer than 50 characters are cut to the 49 the process label has room for.
QString descricaoMaterial(const QString &Descricao)
{
    return Descricao.size() > 50 ? Descricao.left(49) : Descricao;
}

// ---- Building the request ----

void elemento(QDomDocument &Documento, const QString &Nome, const QString &Valor)
{
    // Appends at the end of the root, so the order of the calls is the order of the nodes in the
    // request. The root must already exist. The value goes in as a text node, so characters such
    // as & or < are escaped when the document is written out.
    QDomElement e = Documento.createElement(Nome);
    e.appendChild(Documento.createTextNode(Valor));
    Documento.documentElement().appendChild(e);
}

// Lets the integer keys be passed as they are; QString::number writes plain digits without
// grouping, so 12345 is sent as 12345 whatever the locale.
void elemento(QDomDocument &Documento, const QString &Nome, qint64 Valor)
{
    elemento(Documento, Nome, QString::number(Valor));
}

} // namespace

// The connection object belongs to this service and lives as long as it does; Criar_Escritor takes
// the names of the label printers from it.
TImprimir_Etiquetas::TImprimir_Etiquetas(QObject *owner)
    : QObject(owner), Conexao_Cliente_Gerar_Etiquetas(std::make_unique<TConexao_Cliente>())
{
}

// Defaulted here and not in the class because deleting through unique_ptr needs the complete types
// of the connection and the writer, which the includes above supply.
TImprimir_Etiquetas::~TImprimir_Etiquetas() = default;

// Runs the whole job once: check the keys, confirm, ask the server, then print label by label.
// Every way out is a plain return, so a caller cannot tell a printed batch from a cancelled or
// failed one; the messages on screen are the only report.
void TImprimir_Etiquetas::Execute()
{
    if (Nenhuma_Chave_Informada()) {
        vx::information(QStringLiteral(
            "Para imprimir etiquetas é obrigatório fornecer um número de \rTerceiro, Nota Fiscal, Recebimento, "
            "Ordem de Separação, Recebimento de Ordem de Produção, \rExpedição, Reserva de Pedido de Vendas ou "
            "Lote selecionado na Consulta de Saldos em Estoque."));
        return;
    }
    if (!vx::confirm(QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?")))
        return;
    // Nothing has reached a printer up to here. A blank reply ends the job without a message of
    // its own.
    const QString resposta = Enviar_Comando_SPR(Montar_Requisicao());
    if (resposta.trimmed().isEmpty())
        return;
    try {
        if (!Carregar_XML(Resultado_XML_Gerar_Etiquetas, resposta)) {
            vx::error(kInformeErro + QStringLiteral("Falha no modelo do XML de Retorno."));
            return;
        }
        // The labels are direct children of the root, and the document is kept in a member, so the
        // nodes walked below stay valid for the whole loop.
        const QDomElement raiz = Resultado_XML_Gerar_Etiquetas.documentElement();
        const QString nomeEtiqueta = QStringLiteral("etiqueta");
        if (raiz.firstChildElement(nomeEtiqueta).isNull()) {
            // Nothing to print; a refusal of the server is told rather than swallowed.
            const QString recusa = Mensagem_Rejeicao(Resultado_XML_Gerar_Etiquetas);
            if (!recusa.isEmpty())
                vx::information(recusa);
            return;
        }
        // The printer index matters only to the report forms; with label printers configured the
        // EPL writer is used and no choice is asked. Imprimir_Etiqueta makes the same test again
        // for each label, so both places must go on using the same condition.
        if (!Verificar_Impressoras_Etiqueta_Configuradas()) {
            try {
                // Chosen once for the whole batch, before the first label. If the choice throws,
                // the message is shown and the loop still runs with the index left as it was: the
                // customer form refuses a negative index itself, and the address form opens a
                // preview that takes no index.
                Impressora_de_Etiqueta_Selecionada = vx::report::choosePrinterIndex(Janela());
            } catch (const std::exception &) {
                vx::error(kInformeErro + QStringLiteral("Falha na seleção da impressora."));
            }
        }
        // Counts the nodes of the reply, not the successes: if the second of three labels is
        // refused, the third is still announced as number 3.
        int numero = 0;
        for (QDomElement etiqueta = raiz.firstChildElement(nomeEtiqueta); !etiqueta.isNull();
             etiqueta = etiqueta.nextSiblingElement(nomeEtiqueta)) {
            ++numero;
            // A node without a type stops the batch here, though labels before it are already
            // printed. A type that is present but unknown gets past this test and is skipped
            // silently by Imprimir_Etiqueta.
            if (etiqueta.firstChildElement(QStringLiteral("tipo_etiqueta")).isNull()) {
                vx::error(kInformeErro + QStringLiteral("Não existe o nó de Tipo de Etiqueta."));
                return;
            }
            Imprimir_Etiqueta(etiqueta, numero);
        }
    } catch (const std::exception &e) {
        // Mostly reached from the EPL methods, which let a missing node or a failed conversion
        // escape. The labels that follow in the reply are then not printed.
        vx::error(QStringLiteral("Informe o Erro à T.I...!!!\r") + vx::exceptionText(e));
    }
}

// Copies the values the caller left as properties on Origem into the fields of this service. It
// has to run before Execute, which works from the fields alone.
void TImprimir_Etiquetas::Ler_Propriedades(const QObject &Origem)
{
    // One generic reader for all the fields: the type of Campo picks the conversion at compile
    // time, so a new field needs just one more line below, provided it is an int, a double, a
    // QDateTime or something a QString can be assigned to.
    const auto ler = [&Origem](const char *Nome, auto &Campo) {
        const QVariant valor = vx::takeProperty(&Origem, Nome);
        // A property that was not supplied leaves the field at its current value instead of
        // overwriting it with a zero or an empty text.
        if (!valor.isValid())
            return;
        using T = std::decay_t<decltype(Campo)>;
        if constexpr (std::is_same_v<T, int>)
            Campo = valor.toInt();
        else if constexpr (std::is_same_v<T, double>)
            Campo = valor.toDouble();
        else if constexpr (std::is_same_v<T, QDateTime>)
            Campo = valor.toDateTime();
        else
            Campo = valor.toString();
    };
    ler("ID_Empresa_Gerar_Etiquetas", ID_Empresa_Gerar_Etiquetas);
    ler("ID_Recebimento", ID_Recebimento);
    ler("ID_Ordem_Separacao", ID_Ordem_Separacao);
    ler("ID_Ordem_Producao_Receb", ID_Ordem_Producao_Receb);
    ler("ID_Expedicao", ID_Expedicao);
    ler("Data_Emissao_NF_Recebimento", Recebimento_NF.Data_Emissao_NF_Recebimento);
    ler("Serie_NF_Recebimento", Recebimento_NF.Serie_NF_Recebimento);
    ler("Nota_Fiscal_Recebimento", Recebimento_NF.Nota_Fiscal_Recebimento);
    ler("ID_Pedido_Venda", ID_Pedido_Venda);
    ler("ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    ler("Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    ler("Serie_Lote", Serie_Lote);
    ler("ID_Lote", ID_Lote);
    ler("ID_Almoxarifado", ID_Almoxarifado);
    ler("ID_Terceiro", ID_Terceiro);
    ler("Saldo_Lote", Saldo_Lote);
    ler("ID_Ordem_Producao", ID_Ordem_Producao);
    ler("ID_Ordem_Producao_Processo", ID_Ordem_Producao_Processo);
    ler("Qtde_de_Etiquetas_Necessarias", Qtde_de_Etiquetas_Necessarias);
    ler("ID_Serie_Nota_Fiscal", ID_Serie_Nota_Fiscal);
    ler("ID_Nota_Fiscal", ID_Nota_Fiscal);
    ler("ID_Terceiro_Enderecamento", ID_Terceiro_Enderecamento);
}

// True when there is nothing to look labels up by. The company and Qtde_de_Etiquetas_Necessarias
// are left out on purpose of the test: they only qualify a request, so a call with company 1 and
// 10 labels but no other value still counts as empty.
bool TImprimir_Etiquetas::Nenhuma_Chave_Informada() const
{
    // A new integer key has to be added here as well as in Ler_Propriedades and Montar_Requisicao;
    // otherwise a call that gives just that key is turned away with the message of Execute.
    const int numeros[] = {ID_Recebimento, ID_Ordem_Separacao, ID_Ordem_Producao_Receb, ID_Expedicao,
                           Recebimento_NF.Nota_Fiscal_Recebimento, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                           ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                           ID_Serie_Nota_Fiscal, ID_Nota_Fiscal, ID_Terceiro_Enderecamento};
    return std::all_of(std::begin(numeros), std::end(numeros), [](int n) { return n == 0; })
           && !Data_Etiqueta_Informada(Recebimento_NF.Data_Emissao_NF_Recebimento) && Recebimento_NF.Serie_NF_Recebimento.isEmpty()
           && !Data_Etiqueta_Informada(Data_Entrega_Item_PV) && Serie_Lote.isEmpty() && Saldo_Lote == 0;
}

// Builds the request from one reference only. The branches are tried in order and the first match
// wins: with ID_Recebimento 15 and ID_Expedicao 8 both filled, only id_recebimento 15 is sent.
// Moving a branch therefore changes what is printed for callers that fill more than one key.
QString TImprimir_Etiquetas::Montar_Requisicao() const
{
    QDomDocument d;
    d.appendChild(d.createElement(QStringLiteral("gerar_etiquetas")));
    // Sent in every request, ahead of the reference that the branches below choose.
    elemento(d, QStringLiteral("id_empresa"), ID_Empresa_Gerar_Etiquetas);
    const bool temSerie = !Serie_Lote.isEmpty();
    if (ID_Recebimento >= 1) {
        elemento(d, QStringLiteral("id_recebimento"), ID_Recebimento);
    } else if (ID_Ordem_Separacao >= 1) {
        elemento(d, QStringLiteral("id_ordem_separacao"), ID_Ordem_Separacao);
    } else if (ID_Ordem_Producao_Receb >= 1) {
        elemento(d, QStringLiteral("id_ordem_producao_receb"), ID_Ordem_Producao_Receb);
    } else if (ID_Expedicao >= 1) {
        elemento(d, QStringLiteral("id_expedicao"), ID_Expedicao);
    } else if (Recebimento_NF.Nota_Fiscal_Recebimento >= 1) {
        // An invoice is identified by date, series and number together, so the three go as a group
        // although the number alone selects this branch. The date is sent with its time part,
        // unlike the delivery date further down.
        elemento(d, QStringLiteral("data_emissao_nf_recebimento"), vx::dateTimeToStr(Recebimento_NF.Data_Emissao_NF_Recebimento));
        elemento(d, QStringLiteral("serie_nf_recebimento"), Recebimento_NF.Serie_NF_Recebimento.trimmed());
        elemento(d, QStringLiteral("nota_fiscal_recebimento"), Recebimento_NF.Nota_Fiscal_Recebimento);
        // Without the supplier, another supplier's invoice of the same date, series and
        // number would print its lots too.
        if (ID_Terceiro > 0)
            elemento(d, QStringLiteral("id_terceiro"), ID_Terceiro);
    } else if (ID_Pedido_Venda > 0 && ID_Pedido_Venda_Item > 0 && Data_Etiqueta_Informada(Data_Entrega_Item_PV) && temSerie
               && ID_Lote > 0 && ID_Almoxarifado > 0 && ID_Terceiro > 0) {
        // This reservation branch must stay ahead of the lot branch, since it fills the same lot
        // fields and could match there too. With all seven values the lot is tied to its order
        // item; if the delivery date is missing and Saldo_Lote is 120.5, the next branch takes
        // over and asks for the lot alone.
        elemento(d, QStringLiteral("id_pedido_venda"), ID_Pedido_Venda);
        elemento(d, QStringLiteral("id_pedido_venda_item"), ID_Pedido_Venda_Item);
        elemento(d, QStringLiteral("data_entrega_item_pv"), vx::dateToStr(Data_Entrega_Item_PV.date()));
        elemento(d, QStringLiteral("serie_lote"), Serie_Lote.trimmed());
        elemento(d, QStringLiteral("id_lote"), ID_Lote);
        elemento(d, QStringLiteral("id_almoxarifado"), ID_Almoxarifado);
        elemento(d, QStringLiteral("id_terceiro"), ID_Terceiro);
    } else if (temSerie && ID_Lote >= 1 && ID_Almoxarifado >= 1 && ID_Terceiro >= 1 && Saldo_Lote > 0) {
        // A lot from the stock query: series, number, warehouse and third party name it, and a
        // balance above zero is required as well. A lot with balance 0 falls through to the
        // branches below.
        elemento(d, QStringLiteral("serie_lote"), Serie_Lote.trimmed());
        elemento(d, QStringLiteral("id_lote"), ID_Lote);
        elemento(d, QStringLiteral("id_almoxarifado"), ID_Almoxarifado);
        elemento(d, QStringLiteral("id_terceiro"), ID_Terceiro);
        elemento(d, QStringLiteral("saldo_lote"), vx::floatToStr(Saldo_Lote));
    } else if (ID_Ordem_Producao >= 1 && ID_Ordem_Producao_Processo >= 1) {
        // Needs both the order and its process. It is reached only if the lot branch did not
        // match, so a caller that also fills warehouse, third party and a positive balance gets a
        // lot request instead.
        elemento(d, QStringLiteral("id_ordem_producao"), ID_Ordem_Producao);
        elemento(d, QStringLiteral("id_ordem_producao_processo"), ID_Ordem_Producao_Processo);
        // The lot narrows the request only when series and number are both known; half of the pair
        // is dropped rather than sent.
        if (temSerie && ID_Lote > 0) {
            elemento(d, QStringLiteral("serie_lote"), Serie_Lote);
            elemento(d, QStringLiteral("id_lote"), ID_Lote);
        }
        if (Qtde_de_Etiquetas_Necessarias > 0)
            elemento(d, QStringLiteral("qtde_de_etiquetas_necessarias"), Qtde_de_Etiquetas_Necessarias);
    } else if (ID_Serie_Nota_Fiscal > 0 && ID_Nota_Fiscal > 0) {
        elemento(d, QStringLiteral("id_serie_nota_fiscal"), ID_Serie_Nota_Fiscal);
        elemento(d, QStringLiteral("id_nota_fiscal"), ID_Nota_Fiscal);
    } else if (ID_Terceiro_Enderecamento > 0) {
        elemento(d, QStringLiteral("id_terceiro_enderecamento"), ID_Terceiro_Enderecamento);
    }
    return Texto_Comando_XML(d);
}

// Routes one label by its type and by the kind of printer. The type is compared exactly, including
// case, and an unknown one prints nothing and says nothing. Only the EPL methods report a result;
// after a form method escrita stays false, so no message follows from here.
void TImprimir_Etiquetas::Imprimir_Etiqueta(const QDomElement &Etiqueta, int Numero)
{
    const QString tipo = Etiqueta.firstChildElement(QStringLiteral("tipo_etiqueta")).text();
    const bool impressoraDeEtiqueta = Verificar_Impressoras_Etiqueta_Configuradas();
    bool escrita = false;
    if (tipo == QLatin1String("teCliente")) {
        if (impressoraDeEtiqueta)
            escrita = Imprimir_Etiqueta_Cliente_EPL(Etiqueta);
        else
            Imprimir_Etiqueta_Cliente_RV(Etiqueta);
    } else if (tipo == QLatin1String("teOrdem_de_Producao")) {
        if (impressoraDeEtiqueta)
            escrita = Imprimir_Etiqueta_Ordem_Producao_EPL(Etiqueta);
        else
            Imprimir_Etiqueta_Ordem_Producao_QR(Etiqueta);
    } else if (tipo == QLatin1String("teProcesso")) {
        if (impressoraDeEtiqueta)
            escrita = Imprimir_Etiqueta_Processo_EPL(Etiqueta);
        else
            Imprimir_Etiqueta_Processo_QR(Etiqueta);
    } else if (tipo == QLatin1String("teEnderecamento")) {
        if (impressoraDeEtiqueta)
            escrita = Imprimir_Etiqueta_Enderecamento_EPL(Etiqueta);
        else
            Imprimir_Etiqueta_Enderecamento_QR(Etiqueta);
    }
    // Only a label the writer wrote is announced: a refusal or a port failure has shown its
    // own message.
    if (escrita)
        vx::information(QStringLiteral("Etiqueta nr. %1 impressa!").arg(Numero));
}

// ---- Label printers ----

TrptEtiqueta &TImprimir_Etiquetas::Criar_Escritor(int Tipo)
{
    // The assignment destroys the writer held before, so a reference from an earlier call must not
    // be used after this line.
    rptEtiqueta = std::make_unique<TrptEtiqueta>(this);
    rptEtiqueta->Tipo_Etiqueta = TTipo_Etiqueta(Tipo);
    // Both printer names are passed whatever the type of the label.
    rptEtiqueta->Impressora_Etiqueta_Cliente_Gerar_Etiquetas = Conexao_Cliente_Gerar_Etiquetas->Impressora_Etiqueta_Cliente;
    rptEtiqueta->Impressora_Etiqueta_Processo_Gerar_Etiquetas = Conexao_Cliente_Gerar_Etiquetas->Impressora_Etiqueta_Processo;
    return *rptEtiqueta;
}

// Fills the writer with a customer label. Nodes read by texto must exist, even if blank; the ones
// read by opcional or preenchido may be missing. A missing mandatory node throws out of this
// method before w.Execute, so that label is not written at all.
bool TImprimir_Etiquetas::Imprimir_Etiqueta_Cliente_EPL(const QDomElement &No)
{
    TrptEtiqueta &w = Criar_Escritor(teCliente);
    TCampos_Cliente &c = w.Campos_Cliente;
    c.Nome_Cliente = texto(No, "nome_cliente");
    c.Cod_Material_Cliente = texto(No, "cod_material_cliente");
    c.Pedido_Compra_Cliente = texto(No, "pedido_compra_cliente");
    c.Codigo_Embalagem = texto(No, "codigo_embalagem");
    c.Descricao_Material = texto(No, "descricao_material");
    c.ID_Pedido_Venda = inteiro(texto(No, "id_pedido_venda"));
    c.ID_Pedido_Venda_Item = inteiro(texto(No, "id_pedido_venda_item"));
    // A blank delivery date leaves the field of the new writer at its initial value instead of
    // passing an empty text to the conversion.
    const QString entrega = texto(No, "data_entrega_item_pv");
    if (!entrega.trimmed().isEmpty())
        c.Data_Entrega_Item_PV = vx::strToDateTime(entrega.trimmed());
    c.Serie_Lote = texto(No, "serie_lote");
    c.ID_Lote = inteiro(texto(No, "id_lote"));
    c.Peso_Liquido = decimal(texto(No, "peso_liquido"));
    c.Peso_Bruto = decimal(texto(No, "peso_bruto"));
    c.Codigo_Unidade = texto(No, "codigo_unidade");
    c.Numero_de_Fardos = inteiro(texto(No, "numero_de_fardos"));
    c.Numero_de_Pecas = inteiro(opcional(No, "numero_de_pecas"));
    // Must be set before the supplier lot is looked at below:
    // Verificar_Lote_Fornecedor_na_Etiqueta takes its order from this member, and a stale value
    // would apply the setting of another order's customer.
    ID_Pedido_Venda_Etiqueta_Cliente = c.ID_Pedido_Venda;
    c.Descricao_Entidade_Responsavel = preenchido(No, "descricao_entidade_responsavel");
    c.Codigo_Peca_Cliente = preenchido(No, "codigo_da_peca_do_cliente");
    c.Volume_Usina = preenchido(No, "volume_da_usina_mat_terceiros");
    c.Codigo_MP_Cliente = preenchido(No, "cod_materia_prima_cliente");
    const QString loteFornecedor = preenchido(No, "numero_lote_fornecedor");
    // The emptiness test comes first so that the database is asked only when there is a supplier
    // lot to print.
    if (!loteFornecedor.isEmpty() && Verificar_Lote_Fornecedor_na_Etiqueta())
        c.Numero_Lote_Fornecedor = loteFornecedor;
    // The result is kept in a local because the reset that follows destroys the writer, and with
    // it what w and c refer to.
    const bool escrita = w.Execute();
    rptEtiqueta.reset();
    return escrita;
}

// Fills the writer with a process label. Blank numbers become zero; next process, note,
// responsible entity, supplier lot and owner may be missing. Here the supplier lot is printed
// whenever it is filled, without the customer check that the customer label makes.
bool TImprimir_Etiquetas::Imprimir_Etiqueta_Processo_EPL(const QDomElement &No)
{
    TrptEtiqueta &w = Criar_Escritor(teProcesso);
    TCampos_Processo &p = w.Campos_Processo;
    p.Serie_Lote = texto(No, "serie_lote");
    p.Codigo_Unidade = texto(No, "codigo_unidade");
    p.ID_Lote = inteiro(texto(No, "id_lote"));
    p.Numero_de_Fardos = inteiro(texto(No, "numero_de_fardos"));
    p.Peso_Liquido = decimal(texto(No, "peso_liquido"));
    // Cut here in the same way as in the report form, so both kinds of printer show the same text.
    p.Descricao_Material = descricaoMaterial(texto(No, "descricao_material"));
    p.Descricao_Proximo_Processo = opcional(No, "descricao_proximo_processo");
    p.Observacao_Lote = opcional(No, "observacao_lote");
    p.Descricao_Entidade_Responsavel = preenchido(No, "descricao_entidade_responsavel");
    p.Numero_Lote_Fornecedor = preenchido(No, "numero_lote_fornecedor");
    p.Proprietario_Lote = preenchido(No, "proprietario_lote").trimmed();
    const bool escrita = w.Execute();
    rptEtiqueta.reset();
    return escrita;
}

// Writes the same production-order label numero_de_etiquetas times and announces each copy. The
// result is true only if all the copies were written, and Imprimir_Etiqueta then adds its own
// message for the label as a whole.
bool TImprimir_Etiquetas::Imprimir_Etiqueta_Ordem_Producao_EPL(const QDomElement &No)
{
    // A count of zero or below still gives one label; a count of 3 gives three. It is read before
    // the writer is created, so a missing node fails without one being built.
    const int copias = std::max(1, inteiroObrigatorio(No, "numero_de_etiquetas"));
    TrptEtiqueta &w = Criar_Escritor(teOrdem_de_Producao);
    bool escritas = true;
    for (int copia = 1; copia <= copias; ++copia) {
        // One writer serves all the copies, and its fields are filled again before each Execute,
        // so a copy does not depend on what the previous run left in them.
        TCampos_Ordem_Producao &o = w.Campos_Ordem_Producao;
        o.ID_Ordem_Producao = inteiroObrigatorio(No, "id_ordem_producao");
        o.ID_Ordem_Producao_Processo = inteiroObrigatorio(No, "id_ordem_producao_processo");
        o.ID_Lote_Filho = inteiroObrigatorio(No, "id_lote_filho");
        o.ID_Lote_Pai = inteiroObrigatorio(No, "id_lote_pai");
        o.Serie_Lote_Filho = texto(No, "serie_lote_filho");
        o.Descricao_Lote_Filho = texto(No, "descricao_lote_filho");
        o.Serie_Lote_Pai = texto(No, "serie_lote_pai");
        o.Descricao_Lote_Pai = texto(No, "descricao_lote_pai");
        o.Descricao_Destino = texto(No, "descricao_destino");
        o.Nome_Fantasia = texto(No, "nome_fantasia");
        o.Proprietario_Lote = texto(No, "proprietario_lote");
        // A copy refused (missing data) or not written (port) would fail the same way again.
        if (!w.Execute()) {
            // Copies already written stay printed: if the second of three fails, one copy has been
            // announced and the method returns false, so no closing message is given.
            escritas = false;
            break;
        }
        vx::information(QStringLiteral("Etiqueta nº %1 do Lote: %2").arg(copia).arg(Formatar_Lote_Etiqueta(o.Serie_Lote_Filho, o.ID_Lote_Filho)));
    }
    rptEtiqueta.reset();
    return escritas;
}

// Fills the writer with an address label. All nine nodes must exist; the texts may be blank, but
// the street number goes through the strict reader, where blank is not taken as zero.
bool TImprimir_Etiquetas::Imprimir_Etiqueta_Enderecamento_EPL(const QDomElement &No)
{
    TrptEtiqueta &w = Criar_Escritor(teEnderecamento);
    TCampos_Enderecamento &e = w.Campos_Enderecamento;
    e.Razao_Social = texto(No, "razao_social").trimmed();
    e.Endereco = texto(No, "endereco").trimmed();
    e.Numero = inteiroObrigatorio(No, "numero");
    e.Complemento = texto(No, "complemento").trimmed();
    e.Bairro = texto(No, "bairro").trimmed();
    e.Cep = texto(No, "cep").trimmed();
    e.UF = texto(No, "uf").trimmed();
    e.Nome_Municipio = texto(No, "nome_municipio").trimmed();
    e.Departamento = texto(No, "departamento").trimmed();
    const bool escrita = w.Execute();
    rptEtiqueta.reset();
    return escrita;
}

// ---- Report forms ----

void TImprimir_Etiquetas::Imprimir_Etiqueta_Processo_QR(const QDomElement &No)
{
    try {
        TfrmQR_Impressao_Etiqueta_Processo f;
        // Series and number are read once as text because they are used twice: joined in
        // Numero_do_Lote and apart in the columns Serie_Lote and ID_Lote.
        const QString serie = texto(No, "serie_lote");
        const QString numero = texto(No, "id_lote");
        f.Tipo_Etiqueta = QStringLiteral("teProcesso");
        // Without a lot number the formatted lot stays empty rather than being built from a zero;
        // the ID_Lote column below still receives 0 in that case.
        if (!numero.trimmed().isEmpty())
            f.Numero_do_Lote = Formatar_Lote_Etiqueta(serie, inteiro(numero));
        f.Numero_de_Fardos = inteiro(texto(No, "numero_de_fardos"));
        f.Peso_Liquido = decimal(texto(No, "peso_liquido"));
        f.Codigo_Unidade = texto(No, "codigo_unidade");
        f.Descricao_Material = descricaoMaterial(texto(No, "descricao_material"));
        f.Descricao_Proximo_Processo = opcional(No, "descricao_proximo_processo");
        f.Observacao_Lote = opcional(No, "observacao_lote");
        f.Descricao_Entidade_Responsavel = preenchido(No, "descricao_entidade_responsavel");
        f.Numero_Lote_Fornecedor = preenchido(No, "numero_lote_fornecedor");

        // The report prints from this dataset, so the values are copied from the form's fields
        // into a single row. The set has to be created before the append, and the row posted
        // before Imprimir.
        vx::ClientDataSet &t = f.rxMDEtiqueta_Processo();
        t.createDataSet();
        t.append();
        // Shortens access to the columns of the row being edited; it holds a reference to t and
        // must not outlive it.
        const auto campo = [&t](const char *Nome) { return t.fieldByName(QString::fromLatin1(Nome)); };
        campo("Tipo_Etiqueta")->setAsString(f.Tipo_Etiqueta);
        campo("Numero_do_Lote")->setAsString(f.Numero_do_Lote);
        campo("Numero_de_Fardos")->setAsInteger(f.Numero_de_Fardos);
        campo("Peso_Liquido")->setAsFloat(f.Peso_Liquido);
        campo("Codigo_Unidade")->setAsString(f.Codigo_Unidade);
        campo("Descricao_Material")->setAsString(f.Descricao_Material);
        campo("Descricao_Proximo_Processo")->setAsString(f.Descricao_Proximo_Processo);
        campo("Observacao_Lote")->setAsString(f.Observacao_Lote);
        campo("Descricao_Entidade_Responsavel")->setAsString(f.Descricao_Entidade_Responsavel);
        campo("Numero_Lote_Fornecedor")->setAsString(f.Numero_Lote_Fornecedor);
        // Goes straight from the node to the column, since no field of the form is filled with it
        // here.
        campo("Volume_da_Usina_Mat_Terceiros")->setAsString(preenchido(No, "volume_da_usina_mat_terceiros"));
        campo("Serie_Lote")->setAsString(serie);
        campo("ID_Lote")->setAsInteger(inteiro(numero));
        t.post();
        // Uses the printer that Execute had the user choose before the loop.
        f.Imprimir(Impressora_de_Etiqueta_Selecionada);
    } catch (const std::exception &e) {
        vx::error(QStringLiteral("Informe o Erro à T.I...!!!\r") + vx::exceptionText(e));
    }
}

// Prints production-order labels through the report form. Copies are rows here, not separate runs:
// numero_de_etiquetas 3 gives three equal rows and a single call to Imprimir.
void TImprimir_Etiquetas::Imprimir_Etiqueta_Ordem_Producao_QR(const QDomElement &No)
{
    try {
        TfrmQR_Impressao_Etiqueta_Ordem_Producao f;
        vx::ClientDataSet &t = f.rxMDEtiqueta_Ordem_Producao();
        t.createDataSet();
        const int copias = std::max(1, inteiroObrigatorio(No, "numero_de_etiquetas"));
        // Every pass reads the same nodes, so a missing one throws on the first pass and nothing
        // of this label is printed.
        for (int copia = 0; copia < copias; ++copia) {
            t.append();
            const auto campo = [&t](const char *Nome) { return t.fieldByName(QString::fromLatin1(Nome)); };
            const QString serieFilho = texto(No, "serie_lote_filho");
            const int loteFilho = inteiroObrigatorio(No, "id_lote_filho");
            campo("ID_Ordem_Producao")->setAsInteger(inteiroObrigatorio(No, "id_ordem_producao"));
            campo("ID_Ordem_Producao_Processo")->setAsInteger(inteiroObrigatorio(No, "id_ordem_producao_processo"));
            // The lot is stored both formatted and in its parts; for the parent lot below just the
            // formatted text is kept.
            campo("Numero_Lote_Filho")->setAsString(Formatar_Lote_Etiqueta(serieFilho, loteFilho));
            campo("Serie_Lote_Filho")->setAsString(serieFilho);
            campo("ID_Lote_Filho")->setAsInteger(loteFilho);
            campo("Descricao_Lote_Filho")->setAsString(texto(No, "descricao_lote_filho"));
            campo("Numero_Lote_Pai")->setAsString(Formatar_Lote_Etiqueta(texto(No, "serie_lote_pai"), inteiroObrigatorio(No, "id_lote_pai")));
            campo("Descricao_Lote_Pai")->setAsString(texto(No, "descricao_lote_pai"));
            campo("Descricao_Destino")->setAsString(texto(No, "descricao_destino"));
            campo("Nome_Fantasia")->setAsString(texto(No, "nome_fantasia"));
            campo("Volume_da_Usina_Mat_Terceiros")->setAsString(preenchido(No, "volume_da_usina_mat_terceiros"));
            t.post();
        }
        // Stays outside the loop: all rows must be posted first, and a call inside would print the
        // earlier rows again with each copy.
        f.Imprimir(Impressora_de_Etiqueta_Selecionada);
    } catch (const std::exception &e) {
        vx::error(QStringLiteral("Informe o Erro à T.I...!!!\r") + vx::exceptionText(e));
    }
}

// Shows an address label in a report preview instead of sending it to the chosen printer, so this
// path works even if the choice of printer failed.
void TImprimir_Etiquetas::Imprimir_Etiqueta_Enderecamento_QR(const QDomElement &No)
{
    try {
        TfrmQR_Impressao_Etiqueta_Enderecamento f;
        f.Razao_Social = texto(No, "razao_social").trimmed();
        f.Endereco = texto(No, "endereco").trimmed();
        f.Numero = inteiroObrigatorio(No, "numero");
        f.Complemento = texto(No, "complemento").trimmed();
        f.Bairro = texto(No, "bairro").trimmed();
        f.Cep = texto(No, "cep").trimmed();
        f.UF = texto(No, "uf").trimmed();
        f.Nome_Municipio = texto(No, "nome_municipio").trimmed();
        f.Departamento = texto(No, "departamento").trimmed();

        vx::ClientDataSet &t = f.rxMDEtiqueta_Cliente();
        t.createDataSet();
        t.append();
        const auto campo = [&t](const char *Nome) { return t.fieldByName(QString::fromLatin1(Nome)); };
        campo("Razao_Social")->setAsString(f.Razao_Social);
        // Street, number and complement share one column. The number passes through
        // Preencher_Zeros_Esquerda with width 5, and the blank after it is added even when there
        // is no complement.
        campo("Endereco")->setAsString(f.Endereco + QStringLiteral(", ")
                                       + Preencher_Zeros_Esquerda(QString::number(f.Numero), 5) + QLatin1Char(' ')
                                       + f.Complemento);
        campo("Bairro")->setAsString(f.Bairro);
        campo("Cep")->setAsString(f.Cep);
        // City and state are joined for the report; the UF has no column of its own in this row.
        campo("Nome_Municipio")->setAsString(f.Nome_Municipio + QStringLiteral(" - ") + f.UF);
        campo("Departamento")->setAsString(f.Departamento);
        t.post();
        // Janela gives the preview its parent window, which is null when the service was created
        // without a widget as owner.
        f.Visualizar(Janela());
    } catch (const std::exception &e) {
        vx::error(QStringLiteral("Informe o Erro à T.I!!!\r") + vx::exceptionText(e));
    }
}

// Prints a customer label through the report form. It is more tolerant than the EPL version: a
// missing node is reported and its column left unset, but the label still goes on. A failed post
// or a missing printer does end it.
void TImprimir_Etiquetas::Imprimir_Etiqueta_Cliente_RV(const QDomElement &No)
{
    try {
        TfrmRV_Impressao_Etiqueta_Cliente f;
        vx::ClientDataSet &t = f.rxMDEtiqueta_Cliente();
        t.createDataSet();
        t.append();
        // Takes a QString, unlike its namesakes in the other form methods, because the loop below
        // passes column names it already holds as QString.
        const auto campo = [&t](const QString &Nome) { return t.fieldByName(Nome); };

        // One entry per child of the label: the node to read, the column that receives it and the
        // words for the message when it is absent.
        struct Filho {
            const char *nome;
            const char *coluna;
            const char *falta; // the message when the child is missing
        };
        // The order of the entries matters. serie_lote must come before id_lote, because
        // Numero_do_Lote is built from the Serie_Lote column when ID_Lote is reached, and
        // id_pedido_venda must come before numero_lote_fornecedor, whose check reads the order
        // number kept by the loop.
        static const Filho filhos[] = {
            {"nome_cliente", "Nome_Cliente", "do Nome do Cliente"},
            {"cod_material_cliente", "Cod_Material_Cliente", "cod_material_cliente"},
            {"codigo_da_peca_do_cliente", "Codigo_da_Peca_do_Cliente", "codigo_da_peca_do_cliente"},
            {"cod_materia_prima_cliente", "Cod_Materia_Prima_Cliente", "cod_materia_prima_cliente"},
            {"pedido_compra_cliente", "Pedido_Compra_Cliente", "pedido_compra_cliente"},
            {"codigo_embalagem", "Codigo_Embalagem", "codigo_embalagem"},
            {"descricao_material", "Descricao_Material", "descricao_material"},
            {"id_pedido_venda", "ID_Pedido_Venda", "do PV"},
            {"id_pedido_venda_item", "ID_Pedido_Venda_Item", "do PV/Item"},
            {"data_entrega_item_pv", "Data_Entrega_Item_PV", "da Data de Entrega do PV"},
            {"serie_lote", "Serie_Lote", "do serie_lote"},
            {"id_lote", "ID_Lote", "do ID_Lote"},
            {"peso_liquido", "Peso_Liquido", "do Peso Líquido"},
            {"peso_bruto", "Peso_Bruto", "do Peso Bruto"},
            {"codigo_unidade", "Codigo_Unidade", "codigo_unidade"},
            {"numero_de_fardos", "Numero_de_Fardos", "numero_de_fardos"},
            {"numero_de_pecas", "Numero_de_Pecas", "numero_de_pecas"},
            {"descricao_entidade_responsavel", "Descricao_Entidade_Responsavel", "descricao_entidade_responsavel"},
            {"volume_da_usina_mat_terceiros", "Volume_da_Usina_Mat_Terceiros", "volume_da_usina_mat_terceiros"},
            {"numero_lote_fornecedor", "Numero_Lote_Fornecedor", "numero_lote_fornecedor"},
        };
        for (const Filho &filho : filhos) {
            const QDomElement e = No.firstChildElement(QString::fromLatin1(filho.nome));
            if (e.isNull()) {
                // The words are decoded as UTF-8 because some hold accents, such as those for the
                // net weight; node and column names are plain ASCII, so Latin-1 is enough for
                // them.
                vx::error(kInformeErro + QStringLiteral("Não existe o nó %1.").arg(QString::fromUtf8(filho.falta)));
                continue;
            }
            const QString valor = e.text();
            const QString coluna = QString::fromLatin1(filho.coluna);
            // Each column reads the reply's text in its own type (decimal comma, dd/mm/yyyy).
            if (coluna == QLatin1String("Numero_Lote_Fornecedor")) {
                // The supplier lot is printed with its caption inside the value, so when it is
                // blank or the customer does not want it, the caption disappears too.
                if (!valor.trimmed().isEmpty() && Verificar_Lote_Fornecedor_na_Etiqueta())
                    campo(coluna)->setAsString(QStringLiteral("Nº Lote Fornec.: ") + valor);
            } else if (!valor.trimmed().isEmpty()) {
                // Blank values never get here, which leaves numeric and date columns unset instead
                // of asking them to convert an empty text.
                campo(coluna)->setAsString(valor.trimmed());
            }
            // Runs even for a blank value, which stores 0, so the number of the previous label
            // cannot influence the supplier lot check of this one.
            if (coluna == QLatin1String("ID_Pedido_Venda"))
                ID_Pedido_Venda_Etiqueta_Cliente = inteiro(valor);
            if (coluna == QLatin1String("ID_Lote"))
                campo(QStringLiteral("Numero_do_Lote"))
                    ->setAsString(Formatar_Lote_Etiqueta(campo(QStringLiteral("Serie_Lote"))->asString(), inteiro(valor)));
        }
        // Reads back what the loop stored, so everything that uses it has to stay after the loop.
        const auto numero = [&campo](const char *Nome) { return campo(QString::fromLatin1(Nome))->asInteger(); };
        // The item goes in with width 2 here but with width 3 in the bar code below, so the two
        // texts cannot be derived from one another.
        campo(QStringLiteral("Numero_Pedido_Venda"))
            ->setAsString(Preencher_Zeros_Esquerda(QString::number(numero("ID_Pedido_Venda")), 6) + QLatin1Char('/')
                          + Preencher_Zeros_Esquerda(QString::number(numero("ID_Pedido_Venda_Item")), 2));
        // Two lookups in a row: the company gives its third party, and the third party gives the
        // name to print.
        campo(QStringLiteral("Razao_Social_Empresa"))->setAsString(Retornar_Razao_Social_Terceiro(Retornar_Terceiro_da_Empresa()).trimmed());
        const QString serie = campo(QStringLiteral("Serie_Lote"))->asString();
        const QDateTime entrega = campo(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime();
        // Joined without separators in a fixed order: lot, net weight, order with width 6, item
        // with width 3, delivery date as yyyymmdd. A reader can split it only by position, so
        // changing a width or the order changes the meaning of everything after it.
        campo(QStringLiteral("Codigo_de_Barras"))
            ->setAsString(Formatar_Lote_Etiqueta(serie, numero("ID_Lote"))
                          + Formatar_Peso_Codigo_de_Barras(campo(QStringLiteral("Peso_Liquido"))->asFloat())
                          + Preencher_Zeros_Esquerda(QString::number(numero("ID_Pedido_Venda")), 6)
                          + Preencher_Zeros_Esquerda(QString::number(numero("ID_Pedido_Venda_Item")), 3)
                          + vx::formatDateTime(QStringLiteral("yyyymmdd"), entrega));
        // The week of manufacture needs its own query. If that fails, the user is told and the
        // label is printed without it.
        try {
            campo(QStringLiteral("Data_Manufatura"))
                ->setAsString(Retornar_Semana_Ano_Manufatura(ID_Empresa_Gerar_Etiquetas, serie, int(numero("ID_Lote"))));
        } catch (const std::exception &) {
            vx::error(kInformeErro + QStringLiteral("Erro na função de retorno da Data de Manufatura."));
        }
        // Without a posted row there is nothing to print, so this failure ends the label, unlike
        // the one before.
        try {
            t.post();
        } catch (const std::exception &) {
            vx::error(kInformeErro + QStringLiteral("Erro no comando rxMDEtiqueta_Cliente.Post."));
            return;
        }
        // A negative index means no printer was chosen, for example after the selection failed in
        // Execute. The test comes ahead of Imprimir so that the user gets a clear message for each
        // such label.
        if (Impressora_de_Etiqueta_Selecionada < 0) {
            vx::error(kInformeErro + QStringLiteral("Não existe impressora de etiqueta selecionada."));
            return;
        }
        try {
            f.Imprimir(Impressora_de_Etiqueta_Selecionada);
        } catch (const std::exception &) {
            vx::error(kInformeErro + QStringLiteral("Erro na chamada do Rave."));
        }
    } catch (const std::exception &) {
        // Catches what the inner handlers do not, such as a column refusing a text. It shows a
        // fixed message without the exception's own text, and the batch continues.
        vx::error(kInformeErro + QStringLiteral("Erro na função Imprimir_Etiqueta_Cliente_RV."));
    }
}

// ---- Private routines ----

bool TImprimir_Etiquetas::Verificar_Lote_Fornecedor_na_Etiqueta()
{
    // The order leads to its third party and from there to that customer's technical sheet. Only
    // an exact S, after trimming, means yes; an empty value or any other letter leaves the
    // supplier lot off.
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select A.Numero_Lote_Fornecedor_EtiqFinal  From VD_Ficha_Tecnica_Cliente A"
                              "  Inner Join VD_Pedido B on B.ID_Terceiro = A.ID_Terceiro"
                              "  Where B.ID_Pedido_Venda = ")
               + vx::sqlNumber(ID_Pedido_Venda_Etiqueta_Cliente))
               .trimmed()
           == QLatin1String("S");
}

// Gives the third party registered for the company in use. A text that is not a number yields 0
// instead of an error, and that 0 goes on to Retornar_Razao_Social_Terceiro.
int TImprimir_Etiquetas::Retornar_Terceiro_da_Empresa()
{
    return int(vx::strToIntDef(Select_Generico_Valor_Geral(
                                   QStringLiteral("Select ID_Terceiro_Empresa_Atual  From PG_Empresa  Where ID_Empresa = ")
                                   + vx::sqlNumber(ID_Empresa_Gerar_Etiquetas))
                                   .trimmed(),
                               0));
}

// Works from the inside out: builds the query for the lot's first movement, fetches its value, and
// turns that value into the week and year text. Errors are left to the caller, which has a handler
// just for this step.
QString TImprimir_Etiquetas::Retornar_Semana_Ano_Manufatura(int ID_Empresa, const QString &Serie, int Lote)
{
    return Semana_Ano_da_Data_Movimento(Select_Generico_Valor_SPR(Sentenca_Primeiro_Movimento_Lote(ID_Empresa, Serie, Lote)));
}

// The owner seen as a window for dialogs and previews; null when there is no owner or it is not a
// widget.
QWidget *TImprimir_Etiquetas::Janela() const
{
    return qobject_cast<QWidget *>(parent());
}

// Makes the service available under its class name. This must have run before anyone asks the
// registry for TImprimir_Etiquetas.
void registerWindows_Imprimir_Etiquetas()
{
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TImprimir_Etiquetas"), [](QWidget &Propriedades) {
        // Lives on the stack for a single run, so no key from one call remains for the next. Its
        // parent is the window behind the property holder, which becomes the parent of the
        // dialogs; the service is destroyed first and removes itself from that parent.
        TImprimir_Etiquetas servico(Propriedades.parentWidget());
        // Has to come before Execute, which otherwise would find no key and show the message about
        // missing references.
        servico.Ler_Propriedades(Propriedades);
        servico.Execute();
        // The result is 0 however the run ended, cancelled and failed runs included.
        return 0;
    });
}
