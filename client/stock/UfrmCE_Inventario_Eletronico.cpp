#include "client/stock/UfrmCE_Inventario_Eletronico.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Grupos_Produto.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantList>

namespace Cadastro_Inventario_Eletronico {

// Behaviour that lets a user close an inventory.
constexpr int kComportamentoEncerrar = 157;
// Third-party types offered as owners of the lots (2 is preselected).
constexpr int kTipoTerceiroPadrao = 2;
const QVariantList kTiposTerceiro = {2, 3};

// The workbooks of the inventory are written by a unit of their own, not yet part of the client.
const QString kPlanilhaIndisponivel = QStringLiteral("Esta planilha ainda não está disponível.");

int inteiro(const vx::Field *f) { return f->isNull() ? 0 : int(f->asInteger()); }

} // namespace Cadastro_Inventario_Eletronico

using namespace Cadastro_Inventario_Eletronico;

TfrmCE_Inventario_Eletronico::TfrmCE_Inventario_Eletronico(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico"));
    // A key acts only while its toolbar button is enabled (Ctrl+I while editing inserts nothing).
    Atalhos_Somente_Habilitados = true;

    cdsCE_Grupo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"));
    cdsCE_Subgrupo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"));
    FormActivate();
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"));

    auto form = Formulario(cdsCE_Inventario_Eletronico);
    form.edit({"ID_Inventario", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    dbedtDescricao_do_Inventario = form.edit({"Descricao_do_Inventario", "Descrição Inventário", vx::FieldType::String, 50});

    auto datas = form.group(QStringLiteral("grpData_do_Inventario"), QStringLiteral("Data do Inventário")).row();
    datas.control({"Data_Inicial", "Inicial", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    datas.layout().label(QStringLiteral("lblAte"), QStringLiteral("até"));
    datas.control({"Data_Final", "Final", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    grpData_do_Inventario = findChild<QGroupBox *>(QStringLiteral("grpData_do_Inventario"));
    grpData_do_Inventario->setEnabled(false);

    auto proprietario = form.group(QStringLiteral("grpProprietario_Lote"), QStringLiteral("Proprietário do Lote")).row();
    form.field({"ID_Proprietario_Lote", "Proprietário do Lote", vx::FieldType::Integer});
    edtProprietario_Lote =
        proprietario.layout().add<QLineEdit>(QStringLiteral("edtProprietario_Lote"), nullptr, QStringLiteral("Proprietário do Lote"));
    edtProprietario_Lote->setReadOnly(true);
    btnProprietario_Lote = proprietario.layout().button(QStringLiteral("btnProprietario_Lote"), QStringLiteral("..."),
                                                         [this] { btnProprietario_LoteClick(); });
    grpProprietario_Lote = findChild<QGroupBox *>(QStringLiteral("grpProprietario_Lote"));

    auto produto = form.group(QStringLiteral("grpProduto"), QStringLiteral("Produto"));
    dblkpGrupo_Produto = produto.lookup({"ID_Grupo_Produto", "Grupo do Produto", vx::FieldType::Integer}, cdsCE_Grupo_Produto,
                                        "ID_Grupo_Produto", "Descricao_Grupo_Produto", QStringLiteral("dblkpGrupo_Produto"));
    dblkpSubGrupo_Produto = produto.lookup({"ID_SubGrupo_Produto", "SubGrupo do Produto", vx::FieldType::Integer},
                                           cdsCE_Subgrupo_Produto, "ID_SubGrupo_Produto", "Descricao_SubGrupo_Produto",
                                           QStringLiteral("dblkpSubGrupo_Produto"));
    grpProduto = findChild<QGroupBox *>(QStringLiteral("grpProduto"));

    auto fases = form.row();
    auto inicial = fases.layout().group(QStringLiteral("grpFase_Inicial"), QStringLiteral("Fase Inicial"));
    btnProcessar_Lista_Inicial = inicial.button(QStringLiteral("btnProcessar_Lista_Inicial"), QStringLiteral("Processar Lista Inicial"),
                                                [this] { btnProcessar_Lista_InicialClick(); });
    btnGerar_Lista_Inicial_Excel = inicial.button(QStringLiteral("btnGerar_Lista_Inicial_Excel"),
                                                  QStringLiteral("Gerar Lista Inicial - Excel"),
                                                  [this] { btnGerar_Lista_Inicial_ExcelClick(); });
    auto final = fases.layout().group(QStringLiteral("grpFase_Final"), QStringLiteral("Fase Final"));
    btnEncerrar_Inventario = final.button(QStringLiteral("btnEncerrar_Inventario"), QStringLiteral("Encerrar Inventário"),
                                          [this] { btnEncerrar_InventarioClick(); });
    btnGerar_Lista_Final_Excel = final.button(QStringLiteral("btnGerar_Lista_Final_Excel"), QStringLiteral("Gerar Lista Final - Excel"),
                                              [this] { btnGerar_Lista_Final_ExcelClick(); });
    grpFase_Inicial = findChild<QGroupBox *>(QStringLiteral("grpFase_Inicial"));
    grpFase_Final = findChild<QGroupBox *>(QStringLiteral("grpFase_Final"));
    for (QPushButton *b : {btnProcessar_Lista_Inicial, btnGerar_Lista_Inicial_Excel, btnEncerrar_Inventario, btnGerar_Lista_Final_Excel})
        b->setEnabled(false);
    form.stretch();

    cdsCE_Inventario_Eletronico.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Inventario_EletronicoAfterInsert(); };
    cdsCE_Inventario_Eletronico.afterScroll = [this](vx::ClientDataSet &) { cdsCE_Inventario_EletronicoAfterScroll(); };
    // Rows without a closing date (registered or in progress) come first.
    Abrir_Cadastro("SCE", "dspCE_Inventario",
                   QStringLiteral("Select * From CE_Inventario Where ID_Empresa = %1 Order By Data_Final")
                       .arg(QString::number(frmMain->Empresa_Atual)));
    cdsCE_Inventario_EletronicoAfterScroll();
}

// ---------------------------------------------------------------- handlers

void TfrmCE_Inventario_Eletronico::changeEvent(QEvent *event)
{
    TfrmPadraoCadastro::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        vx::guarded([this] { FormActivate(); });
}

// The lookups' lists: every product group but the non-productive one, every subgroup.
void TfrmCE_Inventario_Eletronico::FormActivate()
{
    Reabrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("Select * From CE_Grupo_Produto Where ID_Grupo_Produto <> %1")
                                            .arg(Grupos_Produto::kGrupoImprodutivos));
    Reabrir_Tabela(cdsCE_Subgrupo_Produto, QStringLiteral("Select * From CE_SubGrupo_Produto"));
}

// A company has at most one inventory not finished, a registered one that was never
// processed included.
void TfrmCE_Inventario_Eletronico::btnIncluirClick()
{
    const QString abertos =
        Select_Generico_Valor_SCE(Inventario_Eletronico::Sql_Inventarios_Nao_Finalizados(frmMain->Empresa_Atual));
    if (vx::strToIntDef(abertos.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Existe um Inventário Não Finalizado. Inclusão Não Permitida!!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCE_Inventario_Eletronico::cdsCE_Inventario_EletronicoAfterInsert()
{
    cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    ID_Proprietario_Lote = 0;
    edtProprietario_Lote->clear();
    Habilitar_por_Estado();
}

// The owner is kept in the public field until the record is confirmed; a search closed
// without a choice clears it (an owner already stored stays).
void TfrmCE_Inventario_Eletronico::btnProprietario_LoteClick()
{
    bool aberta = false;
    int escolhido = 0;
    QString razaoSocial;
    // The search belongs to the general registers: inputs and outputs travel as properties.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("Vetor_ID_Tipo_Terceiro", kTiposTerceiro);
            procura.setProperty("ID_Tipo_Terceiro_Padrao", kTipoTerceiroPadrao);
        },
        [&](QWidget &procura) {
            aberta = true;
            escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            razaoSocial = procura.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (!aberta)
        return; // the search is not available
    if (escolhido != 0) {
        ID_Proprietario_Lote = escolhido;
        edtProprietario_Lote->setText(razaoSocial.trimmed());
    } else {
        ID_Proprietario_Lote = 0;
        edtProprietario_Lote->clear();
    }
}

void TfrmCE_Inventario_Eletronico::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    if (ID_Proprietario_Lote > 0 && Editando()) {
        vx::Field *proprietario = cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("ID_Proprietario_Lote"));
        if (inteiro(proprietario) != ID_Proprietario_Lote) {
            Ds_padrao.edit();
            proprietario->setAsInteger(ID_Proprietario_Lote);
        }
    }
    // A change the server refused is not kept: the list shows what is stored, also when the
    // refusal came as an error of the connection (shown by the default handler afterwards).
    try {
        TfrmPadraoCadastro::btnconfirmarClick();
    } catch (...) {
        TfrmPadraoCadastro::btnCancelarClick();
        Atualizacao_OK = false;
        Recarregar_Inventarios();
        throw;
    }
    if (!Atualizacao_OK && Editando())
        TfrmPadraoCadastro::btnCancelarClick();
    Recarregar_Inventarios();
}

void TfrmCE_Inventario_Eletronico::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Recarregar_Inventarios();
}

// Deleting a started inventory would leave its snapshot and readings without it.
void TfrmCE_Inventario_Eletronico::btnExcluirClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    if (!ds.isEmpty() && !ds.fieldByName(QStringLiteral("Data_Inicial"))->isNull()) {
        Atualizacao_OK = false;
        vx::information(QStringLiteral("Inventário já Iniciado. Exclusão Não Permitida!!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    if (Atualizacao_OK)
        cdsCE_Inventario_EletronicoAfterScroll();
}

void TfrmCE_Inventario_Eletronico::cdsCE_Inventario_EletronicoAfterScroll()
{
    ID_Proprietario_Lote = 0;
    edtProprietario_Lote->clear();
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    if (ds.active() && !ds.isEmpty()) {
        const int proprietario = inteiro(ds.fieldByName(QStringLiteral("ID_Proprietario_Lote")));
        if (proprietario > 0) {
            ID_Proprietario_Lote = proprietario;
            edtProprietario_Lote->setText(Retornar_Razao_Social_Terceiro(proprietario));
        }
    }
    Habilitar_por_Estado();
}

void TfrmCE_Inventario_Eletronico::Recarregar_Inventarios()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    const vx::Value atual =
        ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_Inventario"))->value() : vx::Value();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(ds, Sentenca_SQL_Padrao);
    if (!atual.isNull() && !ds.locate(QStringLiteral("ID_Inventario"), atual))
        ds.first();
    cdsCE_Inventario_EletronicoAfterScroll();
}

// The server takes the snapshot and stamps the start; the reload shows the outcome (a
// record the server did not start stays registered).
void TfrmCE_Inventario_Eletronico::btnProcessar_Lista_InicialClick()
{
    if (!vx::confirmNoPreselected(QStringLiteral("Esta Operação Iniciará o Inventário. Continuar?")))
        return;
    const vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("processar_lista_inicial_ce_inventario"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"),
                           QString::number(inteiro(ds.fieldByName(QStringLiteral("ID_Inventario")))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    for (const char *coluna : {"ID_Proprietario_Lote", "ID_Grupo_Produto", "ID_SubGrupo_Produto"}) {
        const int valor = inteiro(ds.fieldByName(QString::fromLatin1(coluna)));
        if (valor > 0)
            Adicionar_Elemento_XML(comando, QString::fromLatin1(coluna).toLower(), QString::number(valor));
    }
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Recarregar_Inventarios();
}

void TfrmCE_Inventario_Eletronico::btnGerar_Lista_Inicial_ExcelClick()
{
    vx::information(kPlanilhaIndisponivel);
}

// Closing stamps the workstation's date and time.
void TfrmCE_Inventario_Eletronico::btnEncerrar_InventarioClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(kComportamentoEncerrar, false)) {
        vx::information(QStringLiteral("Você Não tem Acesso à esta Funcionalidade!!!"));
        return;
    }
    if (!vx::confirmNoPreselected(QStringLiteral("Esta Operação Encerrará o Inventário. Continuar?")))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    cdsCE_Inventario_Eletronico.fieldByName(QStringLiteral("Data_Final"))->setAsDateTime(vx::now());
    btnconfirmarClick();
}

void TfrmCE_Inventario_Eletronico::btnGerar_Lista_Final_ExcelClick()
{
    vx::information(kPlanilhaIndisponivel);
}

// ---------------------------------------------------------------- state

// new: no phase; registered: processing; in progress: initial list and closing; closed:
// both lists. Owner and product groups change only before the start.
void TfrmCE_Inventario_Eletronico::Habilitar_por_Estado()
{
    const vx::ClientDataSet &ds = cdsCE_Inventario_Eletronico;
    const bool novo = !ds.active() || ds.isEmpty() || ds.state() == vx::DataSetState::Insert ||
                      ds.fieldByName(QStringLiteral("ID_Inventario"))->isNull();
    const bool encerrado = !novo && !ds.fieldByName(QStringLiteral("Data_Final"))->isNull();
    const bool iniciado = !novo && !ds.fieldByName(QStringLiteral("Data_Inicial"))->isNull();
    const bool registrado = !novo && !encerrado && !iniciado;
    const bool em_andamento = !novo && !encerrado && iniciado;
    btnProcessar_Lista_Inicial->setEnabled(registrado);
    btnGerar_Lista_Inicial_Excel->setEnabled(em_andamento || encerrado);
    btnEncerrar_Inventario->setEnabled(em_andamento);
    btnGerar_Lista_Final_Excel->setEnabled(encerrado);
    grpProduto->setEnabled(novo || registrado);
    grpProprietario_Lote->setEnabled(novo || registrado);
}

void registerWindows_UfrmCE_Inventario_Eletronico()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico>(QStringLiteral("TfrmCE_Inventario_Eletronico"));
}
