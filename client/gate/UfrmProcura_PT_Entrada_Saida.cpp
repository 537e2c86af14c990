/*
 * Lists the gate entries that suit the calling window and hands back the truck of the row that is
 * double-clicked. Showing the dialog first copies the inputs given as Qt properties into the
 * fields, then FormShow clears the outputs, builds the select from those inputs and opens the
 * grid's dataset. A double click fills the outputs and accepts. Whichever way the dialog ends,
 * done publishes the outputs as properties and closes the dataset.
 */
#include "client/gate/UfrmProcura_PT_Entrada_Saida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>

#include <type_traits>

TfrmProcura_PT_Entrada_Saida::TfrmProcura_PT_Entrada_Saida(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_PT_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Procura de Entrada / Saída"));
    resize(900, 360);
    cdsPT_Entrada_Saida.bind(frmMain->Conexao(), QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida"));
    dsPT_Entrada_Saida.setDataSet(&cdsPT_Entrada_Saida);
    dsPT_Entrada_Saida.setAutoEdit(false);

    vx::FormBuilder form(this);
    dbgPT_Entrada_Saida = form.add(QStringLiteral("dbgPT_Entrada_Saida"), new vx::DBGrid(&dsPT_Entrada_Saida), windowTitle());
    dbgPT_Entrada_Saida->setReadOnly(true);
    dbgPT_Entrada_Saida->setColumns({
        {QStringLiteral("ID_PT_Entrada_Saida"), QStringLiteral("Identificador")},
        {QStringLiteral("Placa"), QStringLiteral("Placa")},
        {QStringLiteral("Descricao_Geral"), QStringLiteral("Caminhão")},
        {QStringLiteral("Nome_Motorista"), QStringLiteral("Nome do Motorista")},
        {QStringLiteral("Data_Chegada"), QStringLiteral("Data Chegada")},
        {QStringLiteral("Data_Entrada"), QStringLiteral("Data Entrada")},
        {QStringLiteral("Ordem_Coleta"), QStringLiteral("Possui O.C.")},
        {QStringLiteral("Nome_Cliente"), QStringLiteral("Cliente")},
        {QStringLiteral("Capacidade_Carga_Disponivel"), QStringLiteral("Cap. Carga Disponível")},
    });
    dbgPT_Entrada_Saida->onDoubleClick = [this] { dbgPT_Entrada_SaidaDblClick(); };
}

void TfrmProcura_PT_Entrada_Saida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Handling them would clear the outputs and reload the list while the user is
    // choosing.
    if (event->spontaneous())
        return;
    // The properties must be read first, since FormShow builds the select from the fields they
    // fill.
    Ler_Propriedades();
    FormShow();
}

void TfrmProcura_PT_Entrada_Saida::Ler_Propriedades()
{
    // An invalid variant means the property was not given, and the field keeps what the caller set
    // directly or its default. The field's own type picks the conversion, so a new input of a type
    // other than bool, int or QString needs its own branch.
    auto ler = [this](const char *nome, auto &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        if (!v.isValid())
            return;
        using T = std::decay_t<decltype(campo)>;
        if constexpr (std::is_same_v<T, bool>)
            campo = v.toBool();
        else if constexpr (std::is_same_v<T, int>)
            campo = v.toInt();
        else
            campo = v.toString();
    };
    ler("ID_Status_PT_Entrada_Saida_a_Ser_Filtrado", ID_Status_PT_Entrada_Saida_a_Ser_Filtrado);
    ler("Processo_de_Descarga", Processo_de_Descarga);
    ler("Filtrar_PT_Entradas_Saidas_Para_o_Recebimento", Filtrar_PT_Entradas_Saidas_Para_o_Recebimento);
    ler("ID_Terceiro_Atual", ID_Terceiro_Atual);
    ler("Serie_Nota_Fiscal_Receb_Atual", Serie_Nota_Fiscal_Receb_Atual);
    ler("Nota_Fiscal_Receb_Atual", Nota_Fiscal_Receb_Atual);
    ler("Filtrar_PT_Entradas_Saidas_Para_o_Processo_51", Filtrar_PT_Entradas_Saidas_Para_o_Processo_51);
}

QString TfrmProcura_PT_Entrada_Saida::Montar_Sentenca() const
{
    QString sentenca = QStringLiteral(
        "Select A.*, B.Placa, B.Descricao_Geral,"
        "       Case When A.Possui_Ordem_Coleta = 'S' Then 'Sim' Else 'Não' End As Ordem_Coleta"
        "  From PT_Entrada_Saida A"
        "  Inner Join PG_Caminhao B On B.ID_Empresa = A.ID_Empresa and B.ID_Caminhao = A.ID_Caminhao"
        "  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (ID_Status_PT_Entrada_Saida_a_Ser_Filtrado <= 0)
        sentenca += QStringLiteral("    and A.ID_Status_PT_Entrada_Saida in (2, 3, 4)");
    else
        sentenca += QStringLiteral("    and A.ID_Status_PT_Entrada_Saida = ") + vx::sqlNumber(ID_Status_PT_Entrada_Saida_a_Ser_Filtrado);
    // This condition applies together with whichever filter is chosen below.
    sentenca += QStringLiteral("    and A.Processo_de_Entrada_ou_Saida = ")
                + vx::sqlText(Processo_de_Descarga ? QStringLiteral("E") : QStringLiteral("S"));

    // The filters exclude each other, and the receipt wins when both flags are set.
    if (Filtrar_PT_Entradas_Saidas_Para_o_Recebimento) {
        // The entries that carry the incoming invoice; an invoice without series matches rows
        // whose series is empty.
        const QString serie = Serie_Nota_Fiscal_Receb_Atual.trimmed();
        // Exists keeps one row per entry even when several of its items carry the invoice. The
        // three values go into a single arg call, so a percent sign inside the series is not taken
        // for a placeholder.
        sentenca += QStringLiteral("    and Exists (Select I.ID_PT_Entrada_Saida  From PT_Entrada_Saida_Item I"
                                   "  Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida    and I.ID_Terceiro = %1"
                                   "    and I.Numero_NF = %2    and %3)")
                        .arg(vx::sqlNumber(ID_Terceiro_Atual), vx::sqlNumber(Nota_Fiscal_Receb_Atual),
                             serie.isEmpty() ? QStringLiteral("(I.Serie_NF Is Null or I.Serie_NF = '')")
                                             : QStringLiteral("I.Serie_NF = ") + vx::sqlText(serie));
    } else if (Filtrar_PT_Entradas_Saidas_Para_o_Processo_51) {
        // The window starts at midnight five days back: on 10 March it takes entries from 5 March
        // 00:00. Processo_de_Descarga must be false here, as its 'E' condition would contradict
        // this 'S' and leave no rows.
        sentenca += QStringLiteral("    and A.Data_da_Aprovacao Is Not Null    and A.Data_Entrada >= %1"
                                   "    and A.Processo_de_Entrada_ou_Saida = 'S'")
                        .arg(vx::sqlDateTime(QDateTime(vx::today().addDays(-5), QTime(0, 0))));
    } else {
        // With no special filter, the list holds the trucks that have no exit time yet.
        sentenca += QStringLiteral("    and A.Data_Saida Is Null");
    }
    return sentenca + QStringLiteral("  Order By A.Data_Chegada");
}

void TfrmProcura_PT_Entrada_Saida::FormShow()
{
    // Outputs are cleared on each showing, so a dialog that is reused and then cancelled does not
    // return the truck chosen before.
    ID_PT_Entrada_Saida = 0;
    Placa.clear();
    ID_Tipo_Caminhao = 0;
    Sentenca_SQL_Padrao = Montar_Sentenca();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPT_Entrada_Saida, Sentenca_SQL_Atual);
}

void TfrmProcura_PT_Entrada_Saida::dbgPT_Entrada_SaidaDblClick()
{
    // A double click on an empty grid leaves the dialog open with nothing chosen.
    if (!cdsPT_Entrada_Saida.active() || cdsPT_Entrada_Saida.isEmpty())
        return;
    ID_PT_Entrada_Saida = int(cdsPT_Entrada_Saida.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->asInteger());
    Placa = cdsPT_Entrada_Saida.fieldByName(QStringLiteral("Placa"))->asString();
    // The list's select takes just the plate and description from PG_Caminhao, so the truck type
    // needs its own query. An empty or non-numeric answer becomes 0.
    const QString tipo = Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Tipo_Caminhao  From PG_Caminhao  Where ID_Caminhao = ")
        + vx::sqlNumber(cdsPT_Entrada_Saida.fieldByName(QStringLiteral("ID_Caminhao"))->asInteger()));
    ID_Tipo_Caminhao = tipo.trimmed().toInt();
    accept();
}

// QDialog brings both accept and reject through here, so the properties are set on a cancel too,
// then holding 0 and an empty plate. The outputs are plain copies, which is why the dataset can be
// closed before the base class ends the dialog.
void TfrmProcura_PT_Entrada_Saida::done(int result)
{
    setProperty("ID_PT_Entrada_Saida", ID_PT_Entrada_Saida);
    setProperty("Placa", Placa);
    setProperty("ID_Tipo_Caminhao", ID_Tipo_Caminhao);
    cdsPT_Entrada_Saida.close();
    QDialog::done(result);
}

// Ties the class to its name as text, by which the window registry opens it.
void registerWindows_UfrmProcura_PT_Entrada_Saida()
{
    vx::registerWindow<TfrmProcura_PT_Entrada_Saida>(QStringLiteral("TfrmProcura_PT_Entrada_Saida"));
}
