// The invoice window's generation of invoices: from a group of a concluded truck loading or
// from an approved invoice request. The server creates the invoices; the window asks for the
// pending work, lets the user pick it, optionally takes a number and walks the user through
// the new invoice's customer sheet, delivery address and order notes.

#include "client/invoicing/Tipos_Faturamento.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_Item_PV_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_Item_PV_Solicitacao_NF.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <optional>
#include <stdexcept>

namespace {

const QString kNFG_Sem_Permissao = QStringLiteral("O usuário atual não tem permissão para incluir Notas Fiscais.");

bool nfgPodeIncluir()
{
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Incluir_Notas_Fiscais, false))
        return true;
    vx::information(kNFG_Sem_Permissao);
    return false;
}

// The pending work of the company, asked with the wait window up.
QString nfgPendentes(QString (*Enviar)(const QString &), const QString &comando, bool comEntidade)
{
    QDomDocument xml;
    Criar_Raiz_XML(xml, comando);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    if (comEntidade)
        Adicionar_Elemento_XML(xml, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Mensagem_Aguarde aguarde;
    return Enviar(Texto_Comando_XML(xml));
}

// The number the user gives the invoice: 0 for the next one of the series, nullopt when he
// cancels. An answer that is no whole number is asked again.
std::optional<int> nfgNumeroSugerido()
{
    for (;;) {
        const std::optional<QString> resposta = vx::inputBox(QStringLiteral("Nota Fiscal"), QStringLiteral("Forneça o número se necessário:"));
        if (!resposta)
            return std::nullopt;
        const QString texto = resposta->trimmed();
        if (texto.isEmpty())
            return 0;
        bool ok = false;
        const int numero = texto.toInt(&ok);
        if (ok)
            return numero;
        vx::information(QStringLiteral("Por favor digitar um número válido ou deixe em branco para gerar a nf com o número sequencial !!!"));
    }
}

// Sends an insertion and reads its reply: an empty reply counts as done and a true
// "insercao_efetuada" shows the new numbers, both reopening the list on its last row; a refusal
// shows the server's text and a false flag the error, neither reopening anything.
bool nfgInserir(TfrmFA_Nota_Fiscal &janela, const QDomDocument &comando)
{
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SFA, comando);
    if (!r.Aceito()) {
        vx::warning(r.Recusa);
        return false;
    }
    if (r.Texto.trimmed().isEmpty()) {
        janela.Reabrir_Notas_Fiscais(true);
        return true;
    }
    const QDomElement raiz = r.Xml.documentElement();
    const QDomElement efetuada = raiz.firstChildElement(QStringLiteral("insercao_efetuada"));
    const QString flag = efetuada.text().trimmed().toLower();
    if (efetuada.isNull() || (flag != QLatin1String("true") && flag != QLatin1String("false") && flag != QLatin1String("1") &&
                              flag != QLatin1String("0")))
        throw std::runtime_error(QStringLiteral("Resposta inválida do servidor em \"insercao_efetuada\": \"%1\".")
                                     .arg(efetuada.text())
                                     .toStdString());
    if (flag == QLatin1String("true") || flag == QLatin1String("1")) {
        vx::information(QStringLiteral("Foram geradas as Notas Fiscais: ") + raiz.firstChildElement(QStringLiteral("notas_geradas")).text());
        janela.Reabrir_Notas_Fiscais(true);
        return true;
    }
    vx::information(QStringLiteral("Ocorreu um erro ao tentar inserir a nova Nota Fiscal."));
    return false;
}

// The number typed checked against the numbering of the company that issues the invoice;
// nullopt when the generation stops (cancelled or refused number).
std::optional<int> nfgNumeroValidado(int empresaDaNumeracao)
{
    const std::optional<int> numero = nfgNumeroSugerido();
    if (!numero)
        return std::nullopt;
    if (*numero > 0 && !Validar_Numero_Nota_Fiscal(*numero, empresaDaNumeracao)) {
        vx::information(QStringLiteral("Impossível gerar a Nota Fiscal com esse número!"));
        return std::nullopt;
    }
    return numero;
}

void nfgAdicionar(QDomDocument &xml, const char *nome, qint64 valor)
{
    Adicionar_Elemento_XML(xml, QString::fromLatin1(nome), QString::number(valor));
}

} // namespace

void TfrmFA_Nota_Fiscal::btnCarregamentos_PendentesClick()
{
    if (!nfgPodeIncluir())
        return;
    const QString resposta = nfgPendentes(Enviar_Comando_SVD, QStringLiteral("retornar_itens_pv_nota_fiscal"), true);
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Não existem Pedidos de Venda pendentes para Faturamento."));
        return;
    }
    int carregamento = 0;
    TGrupo_Carregamento grupo;
    {
        TfrmProcura_Item_PV_Nota_Fiscal procura(this);
        procura.XML_Arvore_de_Itens_Entrega = resposta;
        vx::showModal(procura);
        carregamento = procura.ID_Carregamento_Retorno;
        if (procura.Grupo_Carregamento_Retorno.ID_Cliente > 0)
            grupo = procura.Grupo_Carregamento_Retorno;
    }
    if (grupo.ID_Cliente == 0) {
        vx::information(QStringLiteral("Para inserir uma Nota Fiscal é necessário selecionar um grupo de itens."));
        return;
    }
    Carregar_Dados_Nota_Fiscal();
    if (Inserir_Nota_Fiscal_Carregamento(carregamento, grupo, frmMain->Empresa_Atual))
        Executar_Passos_Apos_Geracao();
}

bool TfrmFA_Nota_Fiscal::Inserir_Nota_Fiscal_Carregamento(int ID_Carregamento, const TGrupo_Carregamento &Grupo, int ID_Empresa)
{
    // Sales-order types 4 and 5 are invoiced by the partner company, in its numbering.
    const bool empresaParceira = Grupo.ID_Tipo_Pedido_Venda == 4 || Grupo.ID_Tipo_Pedido_Venda == 5;
    const std::optional<int> numero = nfgNumeroValidado(empresaParceira ? Retornar_ID_Empresa_51(ID_Empresa) : ID_Empresa);
    if (!numero)
        return false;
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("inserir_nota_fiscal"));
    nfgAdicionar(xml, "id_empresa", ID_Empresa);
    nfgAdicionar(xml, "id_cliente", Grupo.ID_Cliente);
    nfgAdicionar(xml, "id_cliente_pv", Grupo.ID_Cliente_PV);
    nfgAdicionar(xml, "id_cliente_entrega", Grupo.ID_Cliente_Entrega);
    nfgAdicionar(xml, "id_condicao_pagamento", Grupo.ID_Condicao_Pagamento);
    nfgAdicionar(xml, "id_tipo_pedido_venda", Grupo.ID_Tipo_Pedido_Venda);
    nfgAdicionar(xml, "id_responsavel_frete", Grupo.ID_Responsavel_Frete);
    nfgAdicionar(xml, "id_tipo_distribuicao", Grupo.ID_Tipo_Distribuicao);
    nfgAdicionar(xml, "id_troca", Grupo.ID_Troca);
    nfgAdicionar(xml, "id_resp_emissao_nf", frmMain->Entidade_Atual);
    nfgAdicionar(xml, "id_carregamento", ID_Carregamento);
    nfgAdicionar(xml, "id_representante", Grupo.ID_Representante);
    nfgAdicionar(xml, "id_pt_entrada_saida", Grupo.ID_PT_Entrada_Saida);
    nfgAdicionar(xml, "id_transportadora", Grupo.ID_Transportadora);
    nfgAdicionar(xml, "id_entrada_saida", Grupo.ID_Entrada_Saida);
    if (*numero > 0)
        nfgAdicionar(xml, "id_nota_fiscal_sugerida", *numero);
    return nfgInserir(*this, xml);
}

void TfrmFA_Nota_Fiscal::btnSolicitacoes_PendentesClick()
{
    if (!nfgPodeIncluir())
        return;
    const QString resposta = nfgPendentes(Enviar_Comando_SFA, QStringLiteral("retornar_itens_fa_solicitacao_nf"), false);
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Não existem Solicitações de Notas Fiscais pendentes para Faturamento."));
        return;
    }
    int solicitacao = 0;
    {
        TfrmProcura_Item_PV_Solicitacao_NF procura(this);
        procura.flag_Retornar_Solicitacao_e_Item = false;
        procura.XML_Arvore_de_Itens = resposta;
        vx::showModal(procura);
        solicitacao = procura.ID_Solicitacao_NF_Retorno;
    }
    if (solicitacao == 0) {
        vx::information(QStringLiteral("Para iniciar o Faturamento é necessário escolher \r"
                                       "a que Pedido de Venda ou Solicitação de Nota Fiscal o Faturamento se refere."));
        return;
    }
    // A remittance request made from a triangular or on-order sale waits for that sale's
    // invoice to be issued, unless the company is issuing in contingency.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    if (Select_Generico_Valor_SFA(QStringLiteral("Select Emissao_de_NFe_em_Contingencia  From PG_Parametro  Where ID_Empresa = ") + empresa)
            .trimmed() != QLatin1String("S")) {
        const QString status =
            Select_Generico_Valor_SFA(QStringLiteral("Select Top 1 IsNull(ID_Status_Faturamento, 0)  From FA_Nota_Fiscal  Where ID_Solicitacao_NF_Criada = ") +
                                      vx::sqlNumber(solicitacao))
                .trimmed();
        const int s = status.toInt();
        if (!status.isEmpty() && s > 0 && s != 2 && s != 3) {
            vx::information(QStringLiteral("Impossível emitir a NF de Remessa enquanto a NF de Venda Triangular ou à Ordem não tiver sido emitida"));
            return;
        }
    }
    if (Inserir_Nota_Fiscal_Solicitacao(frmMain->Empresa_Atual, solicitacao))
        Executar_Passos_Apos_Geracao();
}

bool TfrmFA_Nota_Fiscal::Inserir_Nota_Fiscal_Solicitacao(int ID_Empresa, int ID_Solicitacao_NF)
{
    const std::optional<int> numero = nfgNumeroValidado(ID_Empresa);
    if (!numero)
        return false;
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("inserir_nota_fiscal_solnf"));
    nfgAdicionar(xml, "id_empresa", ID_Empresa);
    nfgAdicionar(xml, "id_solicitacao_nf", ID_Solicitacao_NF);
    nfgAdicionar(xml, "id_resp_emissao_nf", frmMain->Entidade_Atual);
    if (*numero > 0)
        nfgAdicionar(xml, "id_nota_fiscal_sugerida", *numero);
    return nfgInserir(*this, xml);
}

// On the last row of the reopened list, whose row-change steps the reopen has run.
void TfrmFA_Nota_Fiscal::Executar_Passos_Apos_Geracao()
{
    btnFicha_Tecnica_ClienteClick();
    const QString enderecos = Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From PG_Terceiro_Entrega  Where ID_Terceiro = ") +
                                                        vx::sqlNumber(cdsFA_Nota_Fiscal.isEmpty() ? 0 : cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()));
    if (enderecos.trimmed().toInt() > 0)
        btnEndereco_EntregaClick();
    Mostrar_Observacoes_PV();
    if (Verificar_Impostos_Incompletos())
        vx::information(QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"));
}
