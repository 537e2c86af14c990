/*
 * Lists log events by user, workstation or both, on top of the standard register window with its
 * editing buttons hidden. The constructor declares the log's fields, binds the two choice lists
 * and opens the log with a narrow starting condition; FormShow then loads the choices. From there
 * on a change in either box runs Filtrar_Log, which builds a new select from both boxes and
 * reopens the log with it.
 */
#include "client/shell/UfrmCA_Entidade_Equipamento_Log.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QKeyEvent>

namespace {

// The common start of the opening select and the filtered ones, so both return the same columns,
// those declared in the constructor. It ends without a space, so whatever is appended has to begin
// with one.
const QString Colunas_Log = QStringLiteral("Select ID_Log, ID_Equipamento, ID_Entidade, Descricao_Evento, Data_Hora_Evento "
                                           "From CA_Entidade_Equipamento_Log");

} // namespace

TfrmCA_Entidade_Equipamento_Log::TfrmCA_Entidade_Equipamento_Log(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Entidade_Equipamento_Log"));
    setWindowTitle(QStringLiteral("Log Entidade x Equipamentos"));
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setVisible(false);

    auto form = Formulario(cdsCA_Entidade_Equipamento_Log);
    form.field({"ID_Log", "ID_Log", vx::FieldType::AutoInc, 0, vx::Hidden});
    form.field({"ID_Equipamento", "Equipamento", vx::FieldType::String, 50});
    form.field({"ID_Entidade", "Usuário", vx::FieldType::Integer});
    // These two fields are kept in variables because their edit boxes are made further down,
    // inside the event group.
    vx::Field *descricao = form.field({"Descricao_Evento", "Descrição", vx::FieldType::String, 150, vx::ReadOnly});
    vx::Field *dataHora = form.field({"Data_Hora_Evento", "Data e Hora Evento", vx::FieldType::DateTime, 0, vx::ReadOnly});

    cdsCA_Entidade.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));
    // Inactive users are not offered, but the log itself is not filtered by that: their events can
    // still turn up when only a workstation is chosen. The same holds the other way round for
    // workstations that are not available.
    cdsCA_Entidade.setCommandText(QStringLiteral("Select ID_Entidade, Descricao_Entidade From CA_Entidade "
                                                 "Where Entidade_Ativa = 'S' Order By Descricao_Entidade"));
    cdsCA_Equipamento.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Equipamento"));
    cdsCA_Equipamento.setCommandText(QStringLiteral("Select ID_Equipamento, Descricao_Equipamento From CA_Equipamento "
                                                    "Where Disponivel = 'S' Order By Descricao_Equipamento"));

    // The two choices that list the log are not fields of it.
    dblkpCA_Entidade = form.layout().field(QStringLiteral("Usuário"), QStringLiteral("dblkpCA_Entidade"), new vx::DBLookupComboBox);
    dblkpCA_Entidade->setListSource(&cdsCA_Entidade);
    dblkpCA_Entidade->setLookupField(QStringLiteral("ID_Entidade"));
    dblkpCA_Entidade->setLookupDisplay(QStringLiteral("Descricao_Entidade"));
    dblkpCA_Entidade->onChange = [this] { vx::guarded([this] { Filtrar_Log(); }); };
    dblkpCA_Equipamento = form.layout().field(QStringLiteral("Equipamento"), QStringLiteral("dblkpCA_Equipamento"), new vx::DBLookupComboBox);
    dblkpCA_Equipamento->setListSource(&cdsCA_Equipamento);
    dblkpCA_Equipamento->setLookupField(QStringLiteral("ID_Equipamento"));
    dblkpCA_Equipamento->setLookupDisplay(QStringLiteral("Descricao_Equipamento"));
    dblkpCA_Equipamento->onChange = [this] { vx::guarded([this] { Filtrar_Log(); }); };
    auto evento = form.group(QStringLiteral("gbEvento"), QStringLiteral("Evento"));
    evento.edit(dataHora);
    evento.edit(descricao);
    form.stretch();

    // The window starts with the log open but without events, as long as none is recorded for user
    // 0; real rows come with the first choice.
    Abrir_Cadastro("Geral", "dspCA_Entidade_Equipamento_Log", Colunas_Log + QStringLiteral(" Where ID_Entidade = 0"),
                   Somente_Mensagem_Padrao);
}

// Both choice lists are read again at each call, so users and workstations added since the last
// one appear. They are loaded before the base class does its own part.
void TfrmCA_Entidade_Equipamento_Log::FormShow()
{
    cdsCA_Entidade.close();
    cdsCA_Entidade.open();
    cdsCA_Equipamento.close();
    cdsCA_Equipamento.open();
    TfrmPadraoCadastro::FormShow();
}

// Only the navigation buttons are offered: the shortcuts of the hidden ones do nothing.
void TfrmCA_Entidade_Equipamento_Log::FormKeyDown(QKeyEvent &Key)
{
    if ((Key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier
        && (Key.key() == Qt::Key_I || Key.key() == Qt::Key_D || Key.key() == Qt::Key_A || Key.key() == Qt::Key_C
            || Key.key() == Qt::Key_S)) {
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmCA_Entidade_Equipamento_Log::Filtrar_Log()
{
    const vx::Value entidade = dblkpCA_Entidade->keyValue();
    const vx::Value equipamento = dblkpCA_Equipamento->keyValue();
    // With both boxes empty there would be a "Where" with nothing after it, so the method leaves
    // and the list shown before stays.
    if (entidade.isNull() && equipamento.isNull())
        return;
    // One condition is added per filled box. User 7 alone gives "Where ID_Entidade = 7"; with a
    // workstation as well, its condition follows after "and", so only events matching both are
    // listed.
    QStringList condicoes;
    if (!entidade.isNull())
        condicoes << QStringLiteral("ID_Entidade = ") + vx::sqlNumber(entidade.toInt());
    // The workstation id is text, unlike the user's number, so it has to become an SQL text
    // literal.
    if (!equipamento.isNull())
        condicoes << QStringLiteral("ID_Equipamento = ") + vx::sqlText(equipamento.toString());
    Sentenca_SQL_Padrao = Colunas_Log + QStringLiteral(" Where ") + condicoes.join(QStringLiteral(" and "))
                          + QStringLiteral(" Order By Data_Hora_Evento Desc");
    vx::ClientDataSet &cds = cdsCA_Entidade_Equipamento_Log;
    Reabrir_Tabela(cds, Sentenca_SQL_Padrao);
}

void registerWindows_UfrmCA_Entidade_Equipamento_Log()
{
    vx::registerWindow<TfrmCA_Entidade_Equipamento_Log>(QStringLiteral("TfrmCA_Entidade_Equipamento_Log"));
}
