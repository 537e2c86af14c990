// The goods receipt window's actions on the current receipt besides entering and finalising it:
// its cancellation, the labels of its lots, the entry register of its invoice, fixed assets made
// of it, the register of its supplier and the accounts of its withheld taxes.

#include "client/purchasing/Notificacao_Contrato.h"
#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UrptCE_Emissao_Registro_Entrada.h"

#include "domain/Codes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>

namespace {

namespace Comp = vx::domain::Comportamento;

// The cancellation compares this with ID_Resp_Inclusao: reservations entered under this id are
// left out of its count, so only those entered by someone else hold the cancellation back.
constexpr int kAcao_Usuario_do_Recebimento = 1; // reservations the receiving process made

// Joins the trimmed series and the lot number, filled with zeros to six digits, into the lot's
// printed name: series "A " and lot 123 give "A000123". A number longer than six digits is kept
// whole.
QString acaoLote(const QString &serie, qint64 lote)
{
    return serie.trimmed() + QStringLiteral("%1").arg(lote, 6, 10, QLatin1Char('0'));
}

} // namespace

// The checks, the question, the notice and then the server's cancellation; the notice goes only
// once the server has cancelled the receipt.
void TfrmCO_Recebimento::btnCancelar_RecebimentoClick()
{
    // Without a current receipt, or with a null number, Campo gives 0 and the button does nothing.
    const int recebimento = Campo("ID_Recebimento");
    if (recebimento <= 0)
        return;
    // The status is asked of the database instead of taken from Status(), which reads the row
    // loaded in the window and may be behind if someone else changed the receipt meanwhile. An
    // empty answer becomes 0, which is refused like any status other than 2.
    const auto status = vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Status_Recebimento  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento))
            .trimmed(),
        0);
    if (status != 2) {
        vx::information(QStringLiteral("Não é possível cancelar um recebimento que não esteja Ativo!!!"));
        return;
    }
    const vx::Field *campoEntrada = cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Entrada_NF_Receb"));
    const QDate entrada = campoEntrada->isNull() ? QDate() : campoEntrada->asDateTime().date();
    // Either of two permissions is enough. Cancelar_Recebimentos has no limit of date here, while
    // Recebimentos alone serves only on the day of entry: a receipt entered on the 10th and
    // cancelled on the 11th needs the first one.
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Cancelar_Recebimentos, false)
        && !(frmMain->Verificar_Comportamento_Entidade(Comp::Recebimentos, false) && entrada.isValid() && entrada == vx::today())) {
        vx::information(QStringLiteral("Usuário não possui autorização para efetuar o Cancelamento de um Recebimento!!!"));
        return;
    }
    // The month tested is that of the entry, not the current one, since that is the month the
    // cancellation would change. A receipt without an entry date stops here even for a user with
    // the wider permission.
    if (!entrada.isValid() || !Verificar_Mes_Contabil_Disponivel(entrada.year(), entrada.month())) {
        vx::information(QStringLiteral("Não é possível efetuar o Cancelamento deste recebimento, pois o Ano/Mês Contábil não esta disponível!"));
        return;
    }
    // Counts product lines of other receipts that point to this one through
    // ID_Recebimento_Cobr_Benef. Lines whose own receipt is in status 3 do not count, so such a
    // receipt no longer holds this one.
    if (vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item A, CO_Recebimento B"
                                                                 "  Where A.ID_Recebimento_Cobr_Benef = %1    and B.ID_Recebimento = A.ID_Recebimento"
                                                                 "    and B.ID_Status_Recebimento <> 3")
                                                      .arg(vx::sqlNumber(recebimento)))
                            .trimmed(),
                        0)
        > 0) {
        vx::information(QStringLiteral("Não é possível cancelar este Recebimento, o mesmo está vinculado a um Recebimento de Retorno de Mercadoria "
                                       "Remetida para Beneficiamento!"));
        return;
    }
    // Fixed assets moved after the entry are the accounting module's rows, which the purchasing
    // user does not read: the server's cancellation refuses them.
    bool reservado = false;
    vx::ClientDataSet &itens = cdsCO_Recebimento_Item;
    if (itens.active()) {
        // The loop moves the same dataset the products grid shows, so the current line is
        // remembered and restored afterwards. An empty dataset has no line to return to, hence
        // kNoBookmark.
        const vx::Bookmark atual = itens.isEmpty() ? vx::kNoBookmark : itens.bookmark();
        for (itens.first(); !itens.eof(); itens.next()) {
            const vx::Field *lote = itens.fieldByName(QStringLiteral("Controle_Lote_ID_Lote"));
            // Lines without a lot have nothing that could be reserved.
            if (lote->isNull())
                continue;
            const QString serie = itens.fieldByName(QStringLiteral("Controle_Lote_Serie_Lote"))->asString();
            // One condition serves both counts below, so the two tables are searched for the same
            // lot: the company is the line's own, not the current one, and only active
            // reservations match.
            const QString chave = QStringLiteral("ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3    and Reserva_Ativa = 'S'")
                                      .arg(vx::sqlNumber(itens.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()), vx::sqlText(serie),
                                           vx::sqlNumber(lote->asInteger()));
            // Stock reservations of the lot, except those the receiving process entered itself.
            const QString encontrado = Select_Generico_Valor_SCO(
                QStringLiteral("Select Count(*)  From CE_Lote_Reserva  Where %1    and ID_Resp_Inclusao <> %2").arg(chave, vx::sqlNumber(kAcao_Usuario_do_Recebimento)));
            // Reservations of the lot for sales order deliveries that are still unconfirmed; here
            // it does not matter who entered them.
            const QString pedido =
                Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From VD_Pedido_Item_Entrega_Reserva  Where %1    and Reserva_Confirm = 'N'").arg(chave));
            // One count above zero is enough. The loop goes on after a hit, so the user is told of
            // each blocked lot in one attempt, and the method returns only after the loop, when
            // the grid's line has been restored.
            if (vx::strToIntDef(encontrado.trimmed(), 0) > 0 || vx::strToIntDef(pedido.trimmed(), 0) > 0) {
                reservado = true;
                vx::information(QStringLiteral("O Lote: ") + acaoLote(serie, lote->asInteger())
                                + QStringLiteral(" possui Reserva Ativa, a qual não foi efetuada automaticamente ") + QStringLiteral("\r")
                                + QStringLiteral("por este processo de Recebimento. Favor desativá-la antes do Cancelamento!"));
            }
        }
        if (atual != vx::kNoBookmark)
            itens.gotoBookmark(atual);
    }
    if (reservado)
        return;
    // Products and services count alike: a receipt with service lines only can still be cancelled.
    if (!Possui_Itens(false) && !Possui_Itens(true)) {
        vx::information(QStringLiteral("Impossível cancelar o Recebimento! Não existem itens cadastrados para o mesmo!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma cancelamento do recebimento?")))
        return;

    const vx::Field *serie = cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"));
    const vx::Field *emissao = cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
    // The notice is composed before the server is called, while the dataset still holds the
    // receipt's data. The series is left out of the text when the field is null.
    TEMail_Rascunho rascunho;
    rascunho.Assunto = QStringLiteral("Cancelamento do recebimento nº ") + QString::number(recebimento);
    rascunho.Corpo = rascunho.Assunto + QStringLiteral(", do fornecedor: ") + edtFornecedor->text() + QStringLiteral(", referente a nota fiscal - ")
                     + (serie->isNull() ? QString() : QStringLiteral(" série: ") + serie->asString() + QStringLiteral(" e ")) + QStringLiteral(" nº: ")
                     + Completar_Zeros_Esquerda(QString::number(Campo("Nota_Fiscal_Receb")), 6) + QStringLiteral(", ") + QStringLiteral(" emitida em ")
                     + (emissao->isNull() ? QString() : vx::dateTimeToStr(emissao->asDateTime())) + QStringLiteral(".");
    rascunho.Assunto_Fixo = true;
    // The person who answers for cancellations comes from the parameters of the current company,
    // which need not be the receipt's company. Without a parameter the id is 0 and no login is
    // looked up.
    const int responsavel = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select ID_Resp_Cancelamento_NF_Receb  From CO_Parametro  Where ID_Empresa = ")
                                                                      + vx::sqlNumber(frmMain->Empresa_Atual))
                                                .trimmed(),
                                            0);
    rascunho.Para_Logins = responsavel > 0 ? Retornar_Login_Entidade(responsavel).trimmed() : QString();
    // Without anyone answering for cancellations the user names who is told.
    rascunho.Mais_Destinatarios = rascunho.Para_Logins.isEmpty();
    // Sends the cancellation and tells whether the server took it. The command carries both the
    // user's company and the receipt's, as the two can differ. A refusal may come as a "mensagem"
    // element in the answer or as the command's own Recusa; the element's text wins when both are
    // there. Either one is shown here, so the callers return without a message of their own.
    const auto cancelar = [&] {
        const Resposta_Comando resposta = Executar_Comando(
            Enviar_Comando_SCO, QStringLiteral("<cancelar_co_recebimento>") + Elemento_Comando("id_recebimento", recebimento)
                                    + Elemento_Comando("id_empresa_atual", frmMain->Empresa_Atual)
                                    + Elemento_Comando("id_empresa_recebimento", Campo("ID_Empresa")) + QStringLiteral("</cancelar_co_recebimento>"));
        const QString recusa = resposta.Xml.documentElement().firstChildElement(QStringLiteral("mensagem")).text().trimmed();
        const QString rejeicao = recusa.isEmpty() ? resposta.Recusa : recusa;
        if (!rejeicao.isEmpty()) {
            vx::information(rejeicao);
            return false;
        }
        return true;
    };
    // When the user is the very person to be told, no notice is written and the command goes
    // straight to the server.
    if (responsavel > 0 && responsavel == frmMain->Entidade_Atual) {
        if (!cancelar())
            return;
    } else {
        // The result has three cases: no value when the notice was not sent, false when the server
        // refused, true when the receipt was cancelled. Processo_Envio_Email_Finalizado is
        // therefore set even after a refusal, because it records the mail step and not the
        // cancellation.
        const std::optional<bool> cancelado = Notificar_Decisao_Recebimento(this, rascunho, responsavel, cancelar);
        Processo_Envio_Email_Finalizado = cancelado.has_value();
        if (!cancelado || !*cancelado)
            return;
    }
    // Reached only after the server has cancelled the receipt, by either branch; the rows are read
    // again because the loaded ones still show the old status.
    Abrir_Sentenca(Sentenca_SQL_Padrao);
}

void TfrmCO_Recebimento::btnReimprimir_EtiquetaClick()
{
    // This behaviour is a prohibition, the reverse of the other permission checks here: the user
    // who has it is turned away.
    if (frmMain->Verificar_Comportamento_Entidade(Comp::Bloquear_Impressao_Etiquetas, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para impressão de Etiqueta"));
        return;
    }
    const int status = Status();
    if (status != 1 && status != 2) {
        vx::information(QStringLiteral("Status do Recebimento impossibilita a sua reimpressão, Verifique!"));
        return;
    }
    // The values are read before the labels window opens, so its setup works on copies and not on
    // the dataset's current row.
    const vx::Field *emissao = cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
    const QString serie = cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString();
    const int recebimento = Campo("ID_Recebimento"), nota = Campo("Nota_Fiscal_Receb");
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        // The labels window gets one of two keys. A receipt in status 2 is passed by its own
        // number; one in status 1 is passed by its supplier invoice, that is issue date, series
        // and number, and ID_Recebimento is not set.
        if (status == 2) {
            w.setProperty("ID_Recebimento", recebimento);
            return;
        }
        w.setProperty("Data_Emissao_NF_Recebimento", emissao->isNull() ? QDateTime() : emissao->asDateTime());
        w.setProperty("Serie_NF_Recebimento", serie);
        w.setProperty("Nota_Fiscal_Recebimento", nota);
    });
}

void TfrmCO_Recebimento::ToolButton4Click()
{
    const vx::Field *emissao = cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
    // Supplier, issue date and number are needed to find the invoice in the register. The series
    // is not asked for, and the date is tested for null before it is read.
    if (Campo("ID_Terceiro") < 1 || emissao->isNull() || !emissao->asDateTime().isValid() || Campo("Nota_Fiscal_Receb") <= 0) {
        vx::information(QStringLiteral("Obrigatório informar todos os campos para emissão do Registro de Entrada"));
        return;
    }
    TrptCE_Emissao_Registro_Entrada registro(this);
    // A blank series means any series, as the receipt keeps it.
    registro.Selecionar_Nota_Fiscal(frmMain->Empresa_Atual, Campo("ID_Terceiro"), emissao->asDateTime().date(),
                                    cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString(),
                                    QString::number(Campo("Nota_Fiscal_Receb")), false);
    registro.Visualizar();
}

void TfrmCO_Recebimento::btnCadastro_de_TerceirosClick()
{
    const int terceiro = Campo("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &w) {
        // With a supplier on the receipt the register opens on that one row, looked up in the
        // current company. Without one no statement is passed and the window opens as it does by
        // itself.
        if (terceiro > 0)
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = %1    and ID_Empresa = %2")
                                                    .arg(vx::sqlNumber(terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    });
}

void TfrmCO_Recebimento::btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick()
{
    if (Status() != 2) {
        vx::information(QStringLiteral("Status do Recebimento não permite criar Ativo Fixo"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Ativo_Fixo_do_Recebimento, false)) {
        vx::information(QStringLiteral("Você não tem permissão para criar Ativo Fixo à partir do Recebimento"));
        return;
    }
    QStringList tipos;
    // The five CFOPs are turned into the entry type ids the lines store, which then form the list
    // of the query below.
    for (const char *cfop : {"551", "406", "552", "553", "554"})
        tipos << vx::sqlNumber(Entrada_CFOP(cfop));
    // Counts the lines whose entry type is outside the list, so a single one is enough to refuse
    // the whole receipt. Null is tested apart because in SQL a null compared by Not In is neither
    // true nor false and the line would be missed: with lines of types 551, 552 and null the count
    // is 1.
    const int fora = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                              "    and (ID_Entrada_Saida Is Null or ID_Entrada_Saida Not In (%2))")
                                                                   .arg(vx::sqlNumber(Campo("ID_Recebimento")), tipos.join(QStringLiteral(", "))))
                                         .trimmed(),
                                     0);
    if (fora > 0) {
        vx::information(QStringLiteral("Impossível a criação de Ativo Fixo para este Recebimento, verifique os Tipos de Entradas dos Itens"));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("criar_ativo_fixo_a_partir_do_recebimento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(Campo("ID_Recebimento")));
    // This command goes through Enviar_Comando_SCT, whereas the cancellation uses
    // Enviar_Comando_SCO. The user sees either the confirmation or the server's refusal, and the
    // window's data is not read again.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCT, comando);
    vx::information(resposta.Aceito() ? QStringLiteral("Ativo Fixo Integrado") : resposta.Recusa);
}

// The account chosen goes to the withholding of the button pressed only; nothing chosen changes
// nothing.
void TfrmCO_Recebimento::btnProcuraID_CContabil_RFClick(int Retencao)
{
    // Retencao is the position in Contas_Retencao and also in Descricoes_Contas. Only the first
    // vector's size is tested, so both must be filled in the same order and to the same length.
    if (Retencao < 0 || std::size_t(Retencao) >= Contas_Retencao.size())
        return;
    QString conta, descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCT_Procura_Plano_Conta"), this,
        [](QWidget &w) {
            // A withholding holds a single account, so multiple choice is off, and totalling
            // accounts cannot be picked.
            w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](QWidget &w) {
            conta = w.property("ID_Conta_Contabil").toString().trimmed();
            descricao = w.property("Descricao_Conta_Contabil").toString();
        });
    // The search can be opened just to look: outside editing the chosen account is dropped, as the
    // field may only be written while the receipt is being edited.
    if (conta.isEmpty() || !Editando())
        return;
    // The account goes to the dataset field behind the edit and is saved with the receipt; the
    // name is only put in the line edit beside it.
    Contas_Retencao[std::size_t(Retencao)]->field()->setAsString(conta);
    Descricoes_Contas[std::size_t(Retencao)]->setText(descricao);
}
