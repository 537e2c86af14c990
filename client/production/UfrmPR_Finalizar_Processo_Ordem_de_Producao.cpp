/*
 * Closes one process of a production order by sending a command to the server; the dialog itself
 * writes to no table. The search button stores the order and process ids, has the read-only header
 * loaded from the database by those ids, and sets both dates and times to the present moment. The
 * finish button works from the stored ids and the four editable fields, not from the header texts.
 * It checks them in a fixed order, asks for confirmation, packs them as XML and closes the window
 * only when the server accepts.
 */
#include "client/production/UfrmPR_Finalizar_Processo_Ordem_de_Producao.h"

#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UfrmProcura_PR_Processos_OP.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace Finalizar_Processo_OP {

// hh:mm:ss with the colons kept.
QLineEdit *hora(vx::FormBuilder &linha, const QString &nome)
{
    // Creates the time box in the given row and returns it, so that start and finish share one
    // mask.
    auto *edit = linha.field<QLineEdit>(QStringLiteral("Hora"), nome);
    // In a Qt mask 9 demands a digit and 0 allows one, so only the first hour digit may stay
    // blank. The mask limits characters, not values: 25:00:00 can be typed and is caught later by
    // lerHora.
    edit->setInputMask(QStringLiteral("09:99:99;_"));
    return edit;
}

// An untouched masked field still returns its separators, "::", so isEmpty() would not find it
// blank. Looking for a digit does.
bool semDigitos(const QLineEdit *hora)
{
    for (const QChar c : hora->text())
        if (c.isDigit())
            return false;
    return true;
}

// Gives an invalid QTime for text that is not a real time, such as 25:00:00, so callers test
// isValid(). The format is the one btnProcura_ProcessoClick writes, which lets the prefilled time
// be read back unchanged.
QTime lerHora(const QLineEdit *hora) { return QTime::fromString(hora->text().trimmed(), QStringLiteral("HH:mm:ss")); }

} // namespace Finalizar_Processo_OP

// The upper three rows are read-only boxes that stay blank until a process is searched for. Only
// the two dates and two times can be edited.
TfrmPR_Finalizar_Processo_Ordem_de_Producao::TfrmPR_Finalizar_Processo_Ordem_de_Producao(QWidget *owner) : QDialog(owner)
{
    using namespace Finalizar_Processo_OP;
    setObjectName(QStringLiteral("frmPR_Finalizar_Processo_Ordem_de_Producao"));
    setWindowTitle(QStringLiteral("Finalização de Processos de Ordens de Produção"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtNumero_OP = Caixa_Somente_Leitura(l1, QStringLiteral("Numero OP"), QStringLiteral("edtNumero_OP"));
    edtProcesso = Caixa_Somente_Leitura(l1, QStringLiteral("/ Proc."), QStringLiteral("edtProcesso"));
    btnProcura_Processo = l1.add<QToolButton>(QStringLiteral("btnProcura_Processo"), nullptr, QStringLiteral("Procurar Processo"));
    btnProcura_Processo->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Processo, QStringLiteral("Procurar Processo"));
    vx::onClick(btnProcura_Processo, [this] { btnProcura_ProcessoClick(); });
    edtTipo_Processo = Caixa_Somente_Leitura(l1, QStringLiteral("Tipo de Processo"), QStringLiteral("edtTipo_Processo"));
    edtRecurso = Caixa_Somente_Leitura(l1, QStringLiteral("Recurso"), QStringLiteral("edtRecurso"));
    l1.stretch();
    auto l2 = form.row();
    edtQtde_Atual = Caixa_Somente_Leitura(l2, QStringLiteral("Qtde Atual"), QStringLiteral("edtQtde_Atual"));
    edtLote = Caixa_Somente_Leitura(l2, QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtDescricao = Caixa_Somente_Leitura(l2, QStringLiteral("Descrição"), QStringLiteral("edtDescricao"));
    // The width is measured as 36 letters M in the box's own font, so it follows the font instead
    // of being a fixed pixel count. The third party's box does the same with 30.
    edtDescricao->setMinimumWidth(edtDescricao->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('M'))));
    l2.stretch();
    auto l3 = form.row();
    edtAlmoxarifado_Pai = Caixa_Somente_Leitura(l3, QStringLiteral("Almoxarifado Pai"), QStringLiteral("edtAlmoxarifado_Pai"));
    edtTerceiro_Pai = Caixa_Somente_Leitura(l3, QStringLiteral("Terceiro Pai"), QStringLiteral("edtTerceiro_Pai"));
    edtTerceiro_Pai->setMinimumWidth(edtTerceiro_Pai->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    edtResponsavel = Caixa_Somente_Leitura(l3, QStringLiteral("Responsável"), QStringLiteral("edtResponsavel"));
    l3.stretch();
    auto datas = form.row();
    auto inicio = datas.group(QStringLiteral("gbInicio"), QStringLiteral("Início do Processo")).row();
    edtData_Inicio = inicio.field(QStringLiteral("Data"), QStringLiteral("edtData_Inicio"), new vx::DBDateEdit);
    medtHora_Inicio = hora(inicio, QStringLiteral("medtHora_Inicio"));
    auto fim = datas.group(QStringLiteral("gbFinalizacao"), QStringLiteral("Finalização do Processo")).row();
    edtData_Finalizacao = fim.field(QStringLiteral("Data"), QStringLiteral("edtData_Finalizacao"), new vx::DBDateEdit);
    medtHora_Finalizacao = hora(fim, QStringLiteral("medtHora_Finalizacao"));
    datas.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnAtualizar_Finalizar = botoes.button(QStringLiteral("btnAtualizar_Finalizar"), QStringLiteral("Atualizar e Finalizar Processo"),
                                           [this] { btnAtualizar_FinalizarClick(); });
}

// Choosing a process drives the whole window: ids first, then the header, which is queried by
// those ids, then the dates and times.
void TfrmPR_Finalizar_Processo_Ordem_de_Producao::btnProcura_ProcessoClick()
{
    // A search closed without a choice keeps the earlier ids. The steps below run in either case,
    // so the header is read again for the earlier process and the dates and times return to the
    // present.
    if (const TProcesso_OP_Escolhido escolhido = Procurar_Processo_OP(this, true); escolhido.Escolhido()) {
        ID_Ordem_Producao_Selecionada = escolhido.ID_Ordem_Producao;
        ID_Ordem_Producao_Processo_Selecionado = escolhido.ID_Ordem_Producao_Processo;
    }
    Atualizar_Cabecalho_Finalizacao_Processo_OP();
    // The clock is read once, so start and finish get the same instant. The finish check accepts
    // equal values, so the prefilled pair passes it and the user normally moves the start back.
    const QDateTime agora = vx::now();
    for (vx::DBDateEdit *data : {edtData_Inicio, edtData_Finalizacao})
        data->setDate(agora.date());
    for (QLineEdit *hora : {medtHora_Inicio, medtHora_Finalizacao})
        hora->setText(agora.time().toString(QStringLiteral("HH:mm:ss")));
    edtData_Inicio->setFocus();
}

// Reloads the header boxes for the stored ids within the current company. Values are taken by
// position, so a change in the select's column order must be matched in the setText lines.
void TfrmPR_Finalizar_Processo_Ordem_de_Producao::Atualizar_Cabecalho_Finalizacao_Processo_OP()
{
    // Lot, process type and resource are inner joins, so a process lacking one of them returns no
    // row. Warehouse, third party and responsible are subselects, which give null instead of
    // losing the row. The responsible is the current entity of the main window (%2), not a person
    // recorded on the process.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, B.Descricao_Lote, C.Descricao_Resumida_Processo,"
                       " D.Descricao_Resu_Recurso, %1,"
                       " (Select X.Nome_Almoxarifado From PG_Almoxarifado X Where X.ID_Almoxarifado = A.ID_Almoxarifado_Pai),"
                       " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = A.ID_Terceiro_Pai),"
                       " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %2),"
                       " A.Qtde_Processo_Prod_Lote_Pai, A.Data_Inicio_Processo"
                       "  From PR_Ordem_Producao_Processo A, CE_Lote B, PR_Tipo_Processo C, PR_Recurso D"
                       "  Where A.ID_Empresa = %3    and A.ID_Ordem_Producao = %4    and A.ID_Ordem_Producao_Proc = %5"
                       "    and B.ID_Empresa = A.ID_Empresa    and B.ID_Lote = A.ID_Lote_Pai    and B.Serie_Lote = A.Serie_Lote_Pai"
                       "    and C.ID_Tipo_Processo = A.ID_Tipo_Processo    and C.ID_Empresa = A.ID_Empresa"
                       "    and D.ID_Recurso = A.ID_Recurso    and D.ID_Empresa = A.ID_Empresa")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                 vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(frmMain->Empresa_Atual),
                 vx::sqlNumber(ID_Ordem_Producao_Selecionada), vx::sqlNumber(ID_Ordem_Producao_Processo_Selecionado)));
    // Index 9 is the highest read below. A shorter result, as when no row matches, leaves the
    // boxes with their previous text.
    if (linha.size() < 10)
        return;
    edtNumero_OP->setText(linha.at(0).trimmed());
    edtProcesso->setText(linha.at(1).trimmed());
    edtDescricao->setText(linha.at(2).trimmed());
    edtTipo_Processo->setText(linha.at(3).trimmed());
    edtRecurso->setText(linha.at(4).trimmed());
    edtLote->setText(linha.at(5).trimmed());
    edtAlmoxarifado_Pai->setText(linha.at(6).trimmed());
    edtTerceiro_Pai->setText(linha.at(7).trimmed());
    edtResponsavel->setText(linha.at(8).trimmed());
    // The quantity arrives as text and is converted to a decimal before being formatted with three
    // decimals.
    edtQtde_Atual->setText(vx::formatFloat(QStringLiteral(",0.000"), vx::strToDecimalDef(linha.at(9).trimmed())));
}

// Each failed check shows its message and returns, so the user sees one problem at a time and
// keeps what was typed. The order matters: the comparisons at the end rely on dates and times
// already proved present and valid.
void TfrmPR_Finalizar_Processo_Ordem_de_Producao::btnAtualizar_FinalizarClick()
{
    using namespace Finalizar_Processo_OP;
    // Without a chosen process the command would name order and process 0.
    if (ID_Ordem_Producao_Selecionada <= 0 || ID_Ordem_Producao_Processo_Selecionado <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Processo da Ordem de Produção!"));
        return;
    }
    if (edtData_Inicio->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a data de início!"));
        return;
    }
    // A blank time and an impossible one such as 25:00:00 get the same message. This check also
    // protects the comparison further down, because QDateTime takes an invalid time as midnight
    // when the date is valid.
    if (semDigitos(medtHora_Inicio) || !lerHora(medtHora_Inicio).isValid()) {
        vx::information(QStringLiteral("Obrigatório informar a hora de início!"));
        return;
    }
    if (edtData_Finalizacao->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a data de finalização!"));
        return;
    }
    if (semDigitos(medtHora_Finalizacao) || !lerHora(medtHora_Finalizacao).isValid()) {
        vx::information(QStringLiteral("Obrigatório informar a hora de finalização!"));
        return;
    }
    // Compares days only, against the same clock that prefilled the fields. At 10:00, a finish
    // today at 18:00 passes, while tomorrow at 00:00 is refused.
    if (edtData_Finalizacao->date() > vx::now().date()) {
        vx::information(QStringLiteral("A Data de Finalização não pode ser maior que a Data Atual!"));
        return;
    }
    // Date and time are compared together so that work past midnight is accepted: from 23:30 on
    // one day to 00:15 on the next is in order although the hour is smaller. Equal instants pass
    // as well.
    if (QDateTime(edtData_Finalizacao->date(), lerHora(medtHora_Finalizacao)) < QDateTime(edtData_Inicio->date(), lerHora(medtHora_Inicio))) {
        vx::information(QStringLiteral("A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"));
        return;
    }
    // Asked only once everything is valid. Answering no returns to the open window with nothing
    // sent.
    if (!vx::confirm(QStringLiteral("Deseja finalizar o processo?")))
        return;
    QDomDocument comando;
    // The root element names the command and the children carry its arguments. These names are an
    // agreement with the receiver, so they cannot be changed on this side alone.
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_processo_ordem_de_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao_Selecionada));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc"), QString::number(ID_Ordem_Producao_Processo_Selecionado));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_de_inicio"), vx::dateToStr(edtData_Inicio->date()));
    // Sent as typed, which is sound only because lerHora has already read this same text as a
    // valid time.
    Adicionar_Elemento_XML(comando, QStringLiteral("hora_de_inicio"), medtHora_Inicio->text().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("data_de_finalizacao"), vx::dateToStr(edtData_Finalizacao->date()));
    Adicionar_Elemento_XML(comando, QStringLiteral("hora_de_finalizacao"), medtHora_Finalizacao->text().trimmed());
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // A refusal of the server is shown and the window stays open.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Reached only after the server has accepted, so an accepted dialog result means the command
    // went through.
    accept();
}

void registerWindows_UfrmPR_Finalizar_Processo_Ordem_de_Producao()
{
    // The name is a plain string that the compiler does not check against the class, so a rename
    // has to consider both.
    vx::registerWindow<TfrmPR_Finalizar_Processo_Ordem_de_Producao>(QStringLiteral("TfrmPR_Finalizar_Processo_Ordem_de_Producao"));
}
