/*
 * Runs the two-list assignment windows. The base class builds the grids, toolbar and drag and
 * drop, and leads buttons and drops alike to Adicionar and Remover; the descendant fills the lists
 * with selects taken from its definition and sends each change as an XML command. The first show
 * takes the third party's id and loads the lists. After that a change goes through Enviar and then
 * Carregar_Listas, so the entries are read again from the server rather than moved between the
 * datasets locally.
 */
#include "client/registers/Atribuicao_Terceiro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/GridDragDrop.h"
#include "platform/widgets/PublicFields.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>

// ---------------------------------------------------------------- the two lists

TfrmAtribuicao_Terceiro::TfrmAtribuicao_Terceiro(QWidget *owner, const QString &Nome, const QString &Titulo,
                                                 const QString &Titulo_Disponiveis, const QString &Titulo_Selecionados)
    : QDialog(owner)
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(760, 480);
    dsDisponiveis.setDataSet(&cdsDisponiveis);
    dsSelecionados.setDataSet(&cdsSelecionados);
    // The datasets are only displayed here: changes go to the server as commands, not as edits of
    // these records.
    dsDisponiveis.setAutoEdit(false);
    dsSelecionados.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("Too_Atribuicao"));
    btnAdicionar = barra.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"),
                                [this] { btnAdicionarClick(); });
    btnRemover = barra.button(QStringLiteral("btnRemover"), QStringLiteral("excluir"), QStringLiteral("Remover"),
                              [this] { btnRemoverClick(); });
    btnAdicionar->setText(QStringLiteral("Adicionar"));
    btnRemover->setText(QStringLiteral("Remover"));
    btnAdicionar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnRemover->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto listas = form.row();
    // The builders are kept as members so that a descendant's constructor, which runs after this
    // one, can still add controls below each grid.
    Abaixo_Disponiveis.emplace(listas.group(QStringLiteral("grpDisponiveis"), Titulo_Disponiveis));
    DBGDisponiveis = Abaixo_Disponiveis->add(QStringLiteral("DBGDisponiveis"), new vx::DBGrid(&dsDisponiveis), Titulo_Disponiveis);
    Abaixo_Selecionados.emplace(listas.group(QStringLiteral("grpSelecionados"), Titulo_Selecionados));
    DBGSelecionados = Abaixo_Selecionados->add(QStringLiteral("DBGSelecionados"), new vx::DBGrid(&dsSelecionados), Titulo_Selecionados);
    DBGDisponiveis->setReadOnly(true);
    DBGSelecionados->setReadOnly(true);

    Arrastar = new vx::GridDragDrop(DBGDisponiveis, DBGSelecionados, this);
    // Drops go through the click handlers, so the check for an empty list covers them as well.
    Arrastar->onAdd = [this] { btnAdicionarClick(); };
    Arrastar->onRemove = [this] { btnRemoverClick(); };
}

TfrmAtribuicao_Terceiro::~TfrmAtribuicao_Terceiro()
{
    // The grids are child widgets, which the QWidget base deletes only after the members of this
    // class are gone. Detaching here, while grids, sources and datasets all still exist, keeps the
    // sources from pointing at datasets that are being destroyed.
    dsDisponiveis.setDataSet(nullptr);
    dsSelecionados.setDataSet(nullptr);
}

void TfrmAtribuicao_Terceiro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Neither these nor a second show of the same window object load the lists again.
    if (event->spontaneous() || Aberto_)
        return;
    // Set before the load, so that another show event arriving while it runs, or after it failed,
    // does not start it a second time.
    Aberto_ = true;
    vx::guarded([this] { FormShow(); });
}

void TfrmAtribuicao_Terceiro::FormShow()
{
    // The id has to be in place before the lists are read, because their selects are filled in
    // with it.
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    Carregar_Listas();
}

void TfrmAtribuicao_Terceiro::btnAdicionarClick()
{
    // Adicionar reads the key of the current record without looking whether there is one, so a
    // closed or empty list has to stop here. btnRemoverClick does the same for the other list.
    if (cdsDisponiveis.active() && !cdsDisponiveis.isEmpty())
        Adicionar();
}

void TfrmAtribuicao_Terceiro::btnRemoverClick()
{
    if (cdsSelecionados.active() && !cdsSelecionados.isEmpty())
        Remover();
}

// ---------------------------------------------------------------- destinations and origins

TfrmAtribuicao_Padrao_Terceiro::TfrmAtribuicao_Padrao_Terceiro(QWidget *owner, const TAtribuicao_Padrao &Definicao)
    : TfrmAtribuicao_Terceiro(owner, QString::fromLatin1(Definicao.Nome), QString::fromUtf8(Definicao.Titulo),
                              QStringLiteral("Disponíveis"), QStringLiteral("Selecionados")),
      Def_(Definicao)
{
    // Def_ is a copy of the structure but not of its texts: the pointers in it must stay valid as
    // long as the window lives, as those of string literals do.
    const QString tabela = QString::fromLatin1(Def_.Tabela);
    const QString tabelaTerceiro = QString::fromLatin1(Def_.Tabela_Terceiro);
    // Names follow from the table: PG_Destino_Venda gives the dataset cdsPG_Destino_Venda and the
    // provider dspPG_Destino_Venda.
    cdsDisponiveis.setObjectName(QStringLiteral("cds") + tabela);
    cdsSelecionados.setObjectName(QStringLiteral("cds") + tabelaTerceiro);
    cdsDisponiveis.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dsp") + tabela);
    cdsSelecionados.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dsp") + tabelaTerceiro);
    cdsSelecionados.setColumnLabels({{"ID_Empresa", "Empresa"}, {"ID_Terceiro", "Cliente/Fornecedor"}});
    const QString chave = QString::fromLatin1(Def_.Chave);
    const QString descricao = QString::fromLatin1(Def_.Descricao);
    // Both grids share these columns, so the select of the assignments has to return the
    // description as well as the key.
    const std::vector<vx::DBGridColumn> colunas = {{chave, QStringLiteral("Código"), 60}, {descricao, QStringLiteral("Descrição"), 220}};
    DBGDisponiveis->setColumns(colunas);
    DBGSelecionados->setColumns(colunas);

    vx::FormBuilder &esquerda = *Abaixo_Disponiveis;
    dedtData_Expiracao = esquerda.field(QStringLiteral("Data Expiração (Opcional)"), QStringLiteral("dedtData_Expiracao"), new vx::DBDateEdit);
    mmoObservacao_ou_Justificativa = esquerda.field<QPlainTextEdit>(QStringLiteral("Observação ou Justificativa (Opcional)"),
                                                                    QStringLiteral("mmoObservacao_ou_Justificativa"));
    mmoObservacao_ou_Justificativa->setMaximumHeight(70);
    chkPadrao = esquerda.add(QStringLiteral("chkPadrao"), new QCheckBox(QString::fromUtf8(Def_.Texto_Padrao)));

    vx::FormBuilder &direita = *Abaixo_Selecionados;
    dbmObservacao_ou_Justificativa =
        direita.field(QStringLiteral("Observação ou Justificativa"), QStringLiteral("dbmObservacao_ou_Justificativa"),
                      new vx::DBMemo(&dsSelecionados, QStringLiteral("Observacao_ou_Justificativa")));
    dbmObservacao_ou_Justificativa->setReadOnly(true);
    dbmObservacao_ou_Justificativa->setMaximumHeight(70);
    // Adds one read-only box for the current selected entry. Its object name comes from the field:
    // Data_Expiracao gives dbedtData_Expiracao.
    auto detalhe = [&](const char *rotulo, const char *campo) {
        auto *edit = direita.field(QString::fromUtf8(rotulo), QStringLiteral("dbedt") + QString::fromLatin1(campo),
                                   new vx::DBEdit(&dsSelecionados, QString::fromLatin1(campo)));
        edit->setReadOnly(true);
        return edit;
    };
    dbedtData_Expiracao = detalhe("Data Expiração", "Data_Expiracao");
    dbedtData_Incl_Alteracao = detalhe("Data Inclusão: ", "Data_Incl_Alteracao");
    dbedtDescricao_Resp_Incl_Alteracao = detalhe("Resp. Inclusão: ", "Descricao_Resp_Incl_Alteracao");
    chkPadrao_do_Terceiro = direita.add(QStringLiteral("chkPadrao_do_Terceiro"), new QCheckBox(QString::fromUtf8(Def_.Texto_Padrao)));
    chkPadrao_do_Terceiro->setEnabled(false);

    // chkPadrao_do_Terceiro is a plain check box not bound to the dataset, so it has to be set by
    // hand whenever the current entry changes.
    cdsSelecionados.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Padrao(); };
    cdsSelecionados.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Padrao(); };
}

// Por_Empresa has to agree with the placeholders of the template. With company 3 and third party
// 120, %1 and %2 become 3 and 120; without a company %1 becomes 120, and a %2 would stay in the
// text as it is.
QString TfrmAtribuicao_Padrao_Terceiro::Sentenca(const char *Modelo) const
{
    const QString modelo = QString::fromUtf8(Modelo);
    const QString terceiro = vx::sqlNumber(ID_Terceiro_Selecionado);
    return Def_.Por_Empresa ? modelo.arg(vx::sqlNumber(frmMain->Empresa_Atual), terceiro) : modelo.arg(terceiro);
}

void TfrmAtribuicao_Padrao_Terceiro::Carregar_Listas()
{
    // The selects are built anew on each load, so a change of the current company or third party
    // takes effect with the next one.
    Reabrir_Tabela(cdsDisponiveis, Sentenca(Def_.Sentenca_Disponiveis));
    Reabrir_Tabela(cdsSelecionados, Sentenca(Def_.Sentenca_Selecionados));
    Mostrar_Padrao();
}

void TfrmAtribuicao_Padrao_Terceiro::Mostrar_Padrao()
{
    // A closed list, an empty list and a missing column all end as a null field, which unchecks
    // the box instead of leaving the previous entry's state in it.
    const vx::Field *padrao = cdsSelecionados.active() && !cdsSelecionados.isEmpty()
                                  ? cdsSelecionados.findField(QString::fromLatin1(Def_.Coluna_Padrao))
                                  : nullptr;
    chkPadrao_do_Terceiro->setChecked(padrao && padrao->asString() == QLatin1String("S"));
}

void TfrmAtribuicao_Padrao_Terceiro::Adicionar()
{
    // The count is asked for only when the new entry is to be the default. A refusal returns
    // before anything is sent, so the note, the date and the check mark stay as entered.
    if (chkPadrao->isChecked()) {
        const QString padroes = Select_Generico_Valor_Geral(Sentenca(Def_.Sentenca_Padroes));
        // A text that is empty or not a number converts to 0 and lets the assignment go on; "1"
        // stops it.
        if (padroes.trimmed().toInt() > 0) {
            vx::information(QString::fromUtf8(Def_.Mensagem_Padrao));
            return;
        }
    }
    // Enviar reads the current available entry and the input boxes, so it has to come before the
    // reload, which can change the current entry, and before the boxes are cleared. If it throws,
    // the input is still there.
    Enviar(true);
    Carregar_Listas();
    mmoObservacao_ou_Justificativa->clear();
    dedtData_Expiracao->clearDate();
    chkPadrao->setChecked(false);
}

void TfrmAtribuicao_Padrao_Terceiro::Remover()
{
    Enviar(false);
    Carregar_Listas();
}

// Builds the command for both directions. The key is read from the list the entry leaves, and the
// closing "inserir" element tells which way it goes. A removal carries just the company, where
// there is one, the key, the third party and that flag.
void TfrmAtribuicao_Padrao_Terceiro::Enviar(bool Inserir)
{
    const QString chave = QString::fromLatin1(Def_.Chave);
    const vx::ClientDataSet &origem = Inserir ? cdsDisponiveis : cdsSelecionados;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QString::fromLatin1(Def_.Comando));
    if (Def_.Por_Empresa)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    // Element names are the column names in lower case: ID_Destino_Venda becomes id_destino_venda.
    Adicionar_Elemento_XML(comando, chave.toLower(), QString::number(origem.fieldByName(chave)->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro_Selecionado));
    if (Inserir) {
        QString observacao = mmoObservacao_ou_Justificativa->toPlainText();
        // QPlainTextEdit separates lines with a bare line feed; the command carries a carriage
        // return and line feed pair for each.
        observacao.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        Adicionar_Elemento_XML(comando, QStringLiteral("observacao_ou_justificativa"), observacao);
        // An empty date goes as the zero date; the server keeps it as no expiry.
        const QDate expiracao = dedtData_Expiracao->date();
        Adicionar_Elemento_XML(comando, QStringLiteral("data_expiracao"),
                               vx::dateTimeToStr(expiracao.isValid() ? expiracao.startOfDay() : vx::zeroDateTime()));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_incl_alteracao"), QString::number(frmMain->Entidade_Atual));
        Adicionar_Elemento_XML(comando, QString::fromLatin1(Def_.Coluna_Padrao).toLower(),
                               chkPadrao->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir ? QStringLiteral("True") : QStringLiteral("False"));
    // Stored before sending, so that XML_de_Input holds the command even when sending it fails.
    XML_de_Input = Texto_Comando_XML(comando);
    Enviar_Comando_Geral(XML_de_Input);
}
