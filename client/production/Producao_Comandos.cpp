/*
 * Sends the production commands that cancel a process or cutting plan and that insert a
 * by-product, and answers the questions asked around them. Each command is built as an XML
 * document, with the current user taken from frmMain, and goes out through Executar_Comando. The
 * reply then passes through Texto_da_Recusa, where empty text means the command was done. The
 * cancellation shows a refusal itself, while the by-product insertion hands the text back to its
 * caller. The other two functions send no command: one shows stored cancellation data, the other
 * compares a lot's owner with the company's own third party.
 */
#include "client/production/Producao_Comandos.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <algorithm>

// Tries the sources from the most specific to the least: the named element under the reply's root,
// then Recusa, then the whole reply text. A reply that isn't empty therefore never comes back as
// an empty string, which callers would take for success.
QString Texto_da_Recusa(const Resposta_Comando &Resposta, const QString &Elemento)
{
    if (Resposta.Texto.trimmed().isEmpty())
        return {};
    const QString texto = Resposta.Xml.documentElement().firstChildElement(Elemento).text().trimmed();
    if (!texto.isEmpty())
        return texto;
    // Reached when the element is missing or blank; the raw text is the last resort, so an
    // unexpected reply is still shown to the user.
    return Resposta.Recusa.isEmpty() ? Resposta.Texto.trimmed() : Resposta.Recusa;
}

// The question and the reason both come before the document is built, so leaving at either one
// sends nothing. The result tells whether the command went out, not whether the server accepted
// it: a refused cancellation is shown and still returns true.
bool Cancelar_Processo_ou_Plano(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc, int Plano, const QString &Prompt)
{
    if (!vx::confirm(QStringLiteral("Este item será cancelado.\rConfirma a Operação?")))
        return false;
    // A dismissed box gives no value and ends quietly; a box confirmed with nothing or only spaces
    // in it gets the message below.
    const std::optional<QString> motivo = vx::inputBox(QStringLiteral("Cancelamento de Processo de OP"), Prompt);
    if (!motivo)
        return false;
    if (motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser Informado o Motivo do Cancelamento!"));
        return false;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_ordem_de_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(ID_Ordem_Producao_Proc));
    // With Plano 0 the element is left out altogether instead of being sent as 0; only a plan
    // number above 0 narrows the command to one plan.
    if (Plano > 0)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QString::number(Plano));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), motivo->trimmed());
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    return true;
}

// The window's fields are filled before it is shown modally. A null date becomes empty text and a
// null responsible becomes 0, so a row with no cancellation data can still be displayed.
void Mostrar_Dados_Cancelamento(QWidget *Dono, const QString &Identificador, const vx::ClientDataSet &Dados)
{
    TfrmMotivo_de_Cancelamento informacoes(Dono);
    informacoes.Identificador_Processo = Identificador;
    const vx::Field *data = Dados.fieldByName(QStringLiteral("Data_Cancelamento"));
    informacoes.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    informacoes.Motivo_Cancelamento = Dados.fieldByName(QStringLiteral("Motivo_Cancelamento"))->asString();
    const vx::Field *responsavel = Dados.fieldByName(QStringLiteral("ID_Resp_Cancelamento"));
    informacoes.ID_Entidade_Resp_Cancelamento = responsavel->isNull() ? 0 : int(responsavel->asInteger());
    vx::showModal(informacoes);
}

bool Lote_Pai_de_Terceiros(const QString &Serie_Lote, int ID_Lote)
{
    // The three values go into one arg call, which replaces the markers in a single pass; a series
    // containing something like "%3" is not substituted again. A lot that isn't found gives no
    // number, so dono is 0, the same as a lot without owner.
    const int dono = Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Proprietario_Lote, 0)  From CE_Lote  Where ID_Empresa = %1"
                                                              "    and Serie_Lote = %2    and ID_Lote = %3")
                                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote.trimmed()),
                                                        vx::sqlNumber(ID_Lote)))
                         .trimmed()
                         .toInt();
    return dono != Retornar_Terceiro_Empresa_Atual();
}

// Reads the highest plan number of the process first and sends the next one: with plans 1 to 3
// stored, the command carries 4, and with none it carries 1.
QString Inserir_SubProduto_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc, int ID_Produto, const QString &Descricao)
{
    const int plano = Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Max(ID_Ordem_Producao_Proc_Item), 0) + 1"
                                                               "  From PR_Ordem_Producao_Proc_Item  Where ID_Ordem_Producao = %1"
                                                               "    and ID_Ordem_Producao_Proc = %2")
                                                    .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)))
                          .trimmed()
                          .toInt();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("inserir_subproduto_op"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc"), QString::number(ID_Ordem_Producao_Proc));
    // The select yields at least 1 for stored positive numbers; the lower bound covers a reply
    // that is empty or not a number, which toInt turns into 0.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QString::number(std::max(plano, 1)));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(ID_Produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("descr_subproduto"), Descricao);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_responsavel"), QString::number(frmMain->Entidade_Atual));
    return Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
}
