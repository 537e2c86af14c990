/*
 * Shows the relationship types of one third party in two grids and turns each move between them
 * into one XML command to the server. The grids are not changed locally: Enviar sends the command,
 * then Carregar_Tipos reads the links again and rebuilds the list of free types from them. The
 * full type list is loaded once by the constructor. FormShow takes over the third party before the
 * first load, because ID_Terceiro goes into the query and into each command.
 */
#include "client/registers/UfrmPG_Terceiro_Tipo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DualGrids.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmPG_Terceiro_Tipo::TfrmPG_Terceiro_Tipo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Tipo"));
    setWindowTitle(QStringLiteral("Seleção de Tipos de Relacionamento com o Terceiro"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(560, 420);

    // Without this behaviour both buttons stay disabled and both click handlers return at once.
    FRead_Only = !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Tipos_Terceiro, false);
    // Read only here, so a type registered while the window exists does not show up until the
    // window is created again.
    Abrir_Tabela(cdsPG_Tipo_Terceiro, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"),
                 QStringLiteral("Select * From PG_Tipo_Terceiro Order By ID_Tipo_Terceiro"));
    // Only bound at this point; Carregar_Tipos opens it once ID_Terceiro is known.
    cdsPG_Terceiro_Tipo.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Tipo"));
    vx::declareFields(cdsPG_Terceiro_Tipo, {{"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::Hidden},
                                            {"ID_Tipo_Terceiro", "Código", vx::FieldType::Integer},
                                            {"Descricao_Tipo_Terceiro", "Descrição", vx::FieldType::String, 50}});
    vx::declareFields(memPG_Tipo_Terceiro, {{"ID_Tipo_Terceiro", "Código", vx::FieldType::Integer},
                                            {"Descricao_Tipo_Terceiro", "Descrição", vx::FieldType::String, 50}});
    // This list lives in memory and is filled row by row in Carregar_Tipos, so it must be created
    // before the first load.
    memPG_Tipo_Terceiro.createDataSet();
    dsPG_Terceiro_Tipo.setDataSet(&cdsPG_Terceiro_Tipo);
    dsmemPG_Tipo_Terceiro.setDataSet(&memPG_Tipo_Terceiro);
    dsPG_Terceiro_Tipo.setAutoEdit(false);
    dsmemPG_Tipo_Terceiro.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblNome_Fantasia = vx::addBoldLabel(form, QStringLiteral("lblNome_Fantasia"));
    const vx::DualGrids listas = vx::addDualGrids(
        form,
        {QStringLiteral("grpDisponiveis"), QStringLiteral("DBGDisponiveis"), QStringLiteral("Tipos de Relacionamento Disponíveis"),
         &dsmemPG_Tipo_Terceiro},
        {QStringLiteral("grpSelecionados"), QStringLiteral("DBGSelecionados"), QStringLiteral("Tipos de Relacionamento Selecionados"),
         &dsPG_Terceiro_Tipo},
        [this] { btnAdicionarClick(); }, [this] { btnRemoverClick(); });
    DBGDisponiveis = listas.disponiveis;
    DBGSelecionados = listas.selecionados;
    btnAdicionar = listas.btnAdicionar;
    btnRemover = listas.btnRemover;
    btnAdicionar->setEnabled(!FRead_Only);
    btnRemover->setEnabled(!FRead_Only);
}

TfrmPG_Terceiro_Tipo::~TfrmPG_Terceiro_Tipo()
{
    // The grids are child widgets, destroyed by the QWidget base after the members of this class.
    // Letting go of the datasets here cuts the link while both sides still exist.
    dsPG_Terceiro_Tipo.setDataSet(nullptr);
    dsmemPG_Tipo_Terceiro.setDataSet(nullptr);
}

void TfrmPG_Terceiro_Tipo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not reload the lists.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmPG_Terceiro_Tipo::FormShow()
{
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Nome_Fantasia", Nome_Fantasia);
    lblNome_Fantasia->setText(Nome_Fantasia);
    // A negative value asks to keep the current row, if the links are already open and not empty.
    Carregar_Tipos(-1);
}

void TfrmPG_Terceiro_Tipo::Carregar_Tipos(int ID_Tipo_Atual)
{
    // The code under the cursor has to be read before the reopening below, which loses the
    // position.
    if (ID_Tipo_Atual < 0 && cdsPG_Terceiro_Tipo.active() && !cdsPG_Terceiro_Tipo.isEmpty())
        ID_Tipo_Atual = int(cdsPG_Terceiro_Tipo.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger());
    Reabrir_Tabela(cdsPG_Terceiro_Tipo,
                   QStringLiteral("Select TT.ID_Terceiro, TT.ID_Tipo_Terceiro, T.Descricao_Tipo_Terceiro"
                                  "  From PG_Terceiro_Tipo TT"
                                  "  Inner Join PG_Tipo_Terceiro T On T.ID_Tipo_Terceiro = TT.ID_Tipo_Terceiro"
                                  "  Where TT.ID_Terceiro = %1"
                                  "  Order By TT.ID_Tipo_Terceiro")
                       .arg(vx::sqlNumber(ID_Terceiro)));

    // Every type not linked, in code order (the types are read in that order).
    QList<qint64> vinculados;
    // This walk ends past the last row, which is why the cursor is placed only afterwards.
    for (cdsPG_Terceiro_Tipo.first(); !cdsPG_Terceiro_Tipo.eof(); cdsPG_Terceiro_Tipo.next())
        vinculados << cdsPG_Terceiro_Tipo.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger();
    // With links 1, 3 and 5, asking for 3 stops on 3, while 0 or a code no longer linked, such as
    // 4, ends on 5.
    if (ID_Tipo_Atual == 0 || !cdsPG_Terceiro_Tipo.locate(QStringLiteral("ID_Tipo_Terceiro"), vx::Value(ID_Tipo_Atual)))
        cdsPG_Terceiro_Tipo.last();
    // Rebuilt from nothing on each load: with types 1 to 4 and links 2 and 4, the rows 1 and 3 are
    // appended.
    memPG_Tipo_Terceiro.emptyDataSet();
    for (cdsPG_Tipo_Terceiro.first(); !cdsPG_Tipo_Terceiro.eof(); cdsPG_Tipo_Terceiro.next()) {
        const qint64 tipo = cdsPG_Tipo_Terceiro.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger();
        if (!vinculados.contains(tipo))
            memPG_Tipo_Terceiro.appendRecord(
                {vx::Value(tipo), cdsPG_Tipo_Terceiro.fieldByName(QStringLiteral("Descricao_Tipo_Terceiro"))->value()});
    }
    memPG_Tipo_Terceiro.setIndexFieldNames(QStringLiteral("ID_Tipo_Terceiro"));
    memPG_Tipo_Terceiro.first();
}

// Sends one insert or delete command for the pair of third party and type; both click handlers end
// here.
void TfrmPG_Terceiro_Tipo::Enviar(const QString &Comando, int ID_Tipo_Terceiro)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_terceiro"), QString::number(ID_Tipo_Terceiro));
    // A refusal is told; the lists then show what the server holds.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    // Reloaded whether the command was accepted or refused, and before the message, so the lists
    // are already current while it is shown. The 0 puts the cursor on the highest linked code,
    // which need not be the one just added.
    Carregar_Tipos(0);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPG_Terceiro_Tipo::btnAdicionarClick()
{
    if (FRead_Only || memPG_Tipo_Terceiro.isEmpty())
        return;
    Enviar(QStringLiteral("inserir_pg_terceiro_tipo"),
           int(memPG_Tipo_Terceiro.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger()));
}

void TfrmPG_Terceiro_Tipo::btnRemoverClick()
{
    // The links may still be closed if this is called before the first load, so that is tested
    // before the row is read.
    if (FRead_Only || !cdsPG_Terceiro_Tipo.active() || cdsPG_Terceiro_Tipo.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Deseja realmente eliminar o relacionamento %1 do Terceiro %2 ?")
                         .arg(cdsPG_Terceiro_Tipo.fieldByName(QStringLiteral("Descricao_Tipo_Terceiro"))->asString(), Nome_Fantasia)))
        return;
    Enviar(QStringLiteral("excluir_pg_terceiro_tipo"),
           int(cdsPG_Terceiro_Tipo.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger()));
}

void TfrmPG_Terceiro_Tipo::done(int result)
{
    // With the links closed, showing the same window again finds no row to keep and starts on the
    // last one.
    cdsPG_Terceiro_Tipo.close();
    QDialog::done(result);
}

void registerWindows_UfrmPG_Terceiro_Tipo()
{
    vx::registerWindow<TfrmPG_Terceiro_Tipo>(QStringLiteral("TfrmPG_Terceiro_Tipo"));
}
