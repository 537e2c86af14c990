/*
 * Builds and fills the controls that batch windows show around their titles, and composes the XML
 * commands and initial stamps of a batch. The Linha_, Grupo_ and Botao_ methods create widgets and
 * store them in the struct's pointers, so they must run before Mostrar_Movimentos or
 * Mostrar_Textos_da_Conta, which use those pointers unchecked. The free functions keep no state of
 * their own: they work on the dataset, grid or menu passed in, and take the current user and
 * company from frmMain.
 */
#include "client/finance/Quadros_do_Bordero.h"

#include "client/finance/Bordero_Comum.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"

#include <QAction>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

void TQuadros_do_Bordero::Linha_Conta(vx::FieldForm &Form, std::function<void()> Procura_Conta)
{
    auto linha = Form.row();
    edtGrupo = linha.layout().readOnlyText(QStringLiteral("edtGrupo"), QStringLiteral("Grupo"), 20);
    edtConta = linha.layout().readOnlyText(QStringLiteral("edtConta"), QStringLiteral("Conta"), 30);
    btnProcura_Conta = linha.layout().searchButton(QStringLiteral("btnProcura_Conta"), QStringLiteral("Conta"), std::move(Procura_Conta));
    linha.stretch();
}

void TQuadros_do_Bordero::Linha_Total_e_Movimentos(vx::FieldForm &Form, vx::Field *Gerado, vx::Field *Cancelamento, int Largura_do_Total)
{
    auto linha = Form.row();
    edtVlr_Total = linha.layout().readOnlyText(QStringLiteral("edtVlr_Total"), QStringLiteral("Vlr Total"), Largura_do_Total);
    edtVlr_Total->setAlignment(Qt::AlignRight);
    dbedtID_Movimento_Gerado = linha.edit(Gerado);
    dbedtID_Movimento_Gerado->setReadOnly(true);
    // The caption is kept beside its edit so that Mostrar_Movimentos can hide both; hiding the
    // edit alone would leave the caption standing.
    lblMovimento_Gerado = vx::captionLabel(dbedtID_Movimento_Gerado);
    dbedtID_Movimento_Cancelamento = linha.edit(Cancelamento);
    dbedtID_Movimento_Cancelamento->setReadOnly(true);
    lblMovimento_Cancelamento = vx::captionLabel(dbedtID_Movimento_Cancelamento);
    linha.stretch();
}

void TQuadros_do_Bordero::Grupo_Responsaveis(vx::FieldForm &Form, vx::Field *Inclusao, vx::Field *Envio)
{
    auto responsaveis = Form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis")).row();
    edtResp_Inclusao = responsaveis.layout().readOnlyText(QStringLiteral("edtResp_Inclusao"), QStringLiteral("Inclusão"), 30);
    // The date boxes are bound to their fields and need no pointer here. The names next to them
    // are plain text that Mostrar_Textos_da_Conta has to fill.
    responsaveis.date(Inclusao, QStringLiteral("dbdeData_Inclusao"))->setReadOnly(true);
    edtResp_Envio = responsaveis.layout().readOnlyText(QStringLiteral("edtResp_Envio"), QStringLiteral("Envio"), 30);
    responsaveis.date(Envio, QStringLiteral("dbdeData_Envio"))->setReadOnly(true);
    responsaveis.stretch();
}

void TQuadros_do_Bordero::Botao_Detalhes_do_Cancelamento(QWidget *Too_padrao, std::function<void()> Detalhes)
{
    // The builder works on the layout the toolbar already has, so the separator and button join
    // the existing ones. The cast is unchecked: Too_padrao must already have a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCancelamento_Detalhes = bar.button(QStringLiteral("btnCancelamento_Detalhes"), QStringLiteral("detalhes_cancelamento_bordero"),
                                          QStringLiteral("Detalhes do Cancelamento"), std::move(Detalhes));
}

void TQuadros_do_Bordero::Mostrar_Movimentos(bool Gerado, bool Cancelado)
{
    lblMovimento_Gerado->setVisible(Gerado);
    dbedtID_Movimento_Gerado->setVisible(Gerado);
    lblMovimento_Cancelamento->setVisible(Cancelado);
    dbedtID_Movimento_Cancelamento->setVisible(Cancelado);
}

void TQuadros_do_Bordero::Mostrar_Textos_da_Conta(const Vetor_Dinamico_Padrao &Linha)
{
    // The order of the columns is fixed: account, group, creator, sender. The select that reads
    // the row must keep it. All four boxes are rewritten each time, so no text of a previously
    // shown batch remains.
    edtConta->setText(Linha.value(0).trimmed());
    edtGrupo->setText(Linha.value(1).trimmed());
    edtResp_Inclusao->setText(Linha.value(2).trimmed());
    edtResp_Envio->setText(Linha.value(3).trimmed());
}

bool Bordero_Atual(const vx::ClientDataSet &Bordero)
{
    // The insert state is tested separately because a dataset can still count as empty while its
    // first record is being typed.
    return Bordero.active() && (!Bordero.isEmpty() || Bordero.state() == vx::DataSetState::Insert);
}

qint64 Inteiro_do_Bordero(const vx::ClientDataSet &Bordero, const char *Campo)
{
    // Without a current batch the column is not read at all. Campo must name an existing column,
    // as the field is used without a null test.
    if (!Bordero_Atual(Bordero))
        return 0;
    const vx::Field *f = Bordero.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? 0 : f->asInteger();
}

QDomDocument Comando_de_Remessa(const QString &Comando, const QString &Elemento, qint64 Numero)
{
    QDomDocument comando;
    // The root is created first because the elements are added beneath it.
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, Elemento, QString::number(Numero));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_envio"), QString::number(frmMain->Entidade_Atual));
    return comando;
}

QDomDocument Comando_de_Cancelamento(const QString &Comando, const QString &Elemento, qint64 Numero, const QString &Motivo)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, Elemento, QString::number(Numero));
    // The user goes under a different element than in Comando_de_Remessa. Motivo is passed on as
    // given, so a rule that it must be filled belongs to the caller.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), Motivo);
    return comando;
}

void Mostrar_Cancelamento_do_Bordero(QWidget *Dono, const vx::ClientDataSet &Bordero, qint64 Numero)
{
    // The date and reason are read without asking Bordero_Atual, so the caller must make sure
    // there is a current batch. A null date is passed on as an invalid QDateTime.
    const vx::Field *data = Bordero.fieldByName(QStringLiteral("Data_Cancelamento"));
    Mostrar_Detalhes_do_Cancelamento(Dono, int(Numero), data->isNull() ? QDateTime() : data->asDateTime(),
                                     Bordero.fieldByName(QStringLiteral("Motivo_Cancelamento"))->asString(),
                                     int(Inteiro_do_Bordero(Bordero, "ID_Resp_Cancelamento")));
}

void Carimbar_Novo_Bordero(vx::ClientDataSet &Bordero, const QString &Campo_Status)
{
    // The clock is read once, and its milliseconds are then taken off: 14:30:05.789 less 789 ms is
    // stored as 14:30:05.000. The function only sets fields: the dataset must already accept
    // changes, and posting is left to the caller.
    const QDateTime agora = vx::now();
    Bordero.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    Bordero.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(agora.addMSecs(-agora.time().msec()));
    Bordero.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    Bordero.fieldByName(Campo_Status)->setAsInteger(vx::domain::Status_Bordero::Aguardando_Envio);
}

QMenu *Menu_da_Grade(QWidget *Dono, vx::DBGrid *Grade, const QString &Nome)
{
    QMenu *menu = vx::named(new QMenu(Dono), Nome);
    // Without this policy Qt does not emit customContextMenuRequested, and the menu would not
    // open.
    Grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position of a scrolling widget's request is relative to its viewport, so the viewport
    // maps it to the screen; mapping through the grid would shift the menu by the headers.
    QObject::connect(Grade, &QWidget::customContextMenuRequested, menu, [menu, Grade](const QPoint &p) { menu->popup(Grade->viewport()->mapToGlobal(p)); });
    return menu;
}

QAction *Item_do_Menu(QMenu *Menu, const QString &Nome, const QString &Rotulo, std::function<void()> Clique)
{
    QAction *item = Menu->addAction(Rotulo);
    item->setObjectName(Nome);
    // The callback is moved into the lambda, so it outlives this call. Menu is the connection's
    // context and the action's parent, so both end with it.
    QObject::connect(item, &QAction::triggered, Menu, [Clique = std::move(Clique)] { vx::guarded(Clique); });
    return item;
}
