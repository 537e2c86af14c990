/*
 * Edits the monthly GIA records of the current company, one per year and month, and starts the two
 * operations on them. The constructor builds the fields, the four combos and two detail grids
 * whose selects follow the current record's company, year and month. The combos are not bound to
 * the table: one shared table of texts and codes drives their creation, their refresh when the
 * record changes, and the write-back on confirm. Processing sends a command to the server and
 * reloads the grids; generating the file opens another window and then reads the record again.
 * Both need a current record that is not being edited.
 */
#include "client/tax/UfrmLF_GIA.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/UfrmLF_GIA_Detalhe_CFOP.h"
#include "client/tax/UfrmLF_GIA_Ocorrencia.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// A combo's texts and the codes stored for them.
struct Codigos_Combo_GIA {
    // The column's name, which also gives the combo its object name after the prefix "cb".
    const char *Coluna;
    // Parallel lists: the text at an index stands for the code at the same index, so an entry
    // added to one needs its partner in the other.
    QStringList Textos, Codigos;
    bool Numerico; // the column holds an integer: empty shows the first text
};

// The index is not checked and must be 0 to 3. Its order is shared by the combo arrays in the
// constructor, Registro_Mudou and btnconfirmarClick, and by the constructor's labels; moving a row
// here without moving them all would store one combo's code in another's column.
const Codigos_Combo_GIA &Codigos_GIA(int i)
{
    // Built once, on the first call, so the references handed out stay valid for the whole run.
    static const Codigos_Combo_GIA tabela[] = {
        {"Tipo_da_GIA", {QStringLiteral("Normal"), QStringLiteral("Substitutiva"), QStringLiteral("Coligida")},
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}, false},
        {"Regime_Tributario",
         {QStringLiteral("RPA"), QStringLiteral("RES"), QStringLiteral("RPA Dispensado"), QStringLiteral("Simples ST")},
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}, false},
        {"Movimento", {QStringLiteral("Não"), QStringLiteral("Sim")}, {QStringLiteral("0"), QStringLiteral("1")}, true},
        {"Transmitida", {QStringLiteral("Não"), QStringLiteral("Sim")}, {QStringLiteral("0"), QStringLiteral("1")}, true},
    };
    return tabela[i];
}


} // namespace

TfrmLF_GIA::TfrmLF_GIA(QWidget *owner) : TfrmLF_GIA_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA"));
    setWindowTitle(QStringLiteral("GIA Eletrônica"));

    using FT = vx::FieldType;
    // The controls made through this form belong to the fields of cdsLF_GIA; the four combos
    // further down are the exception and are filled by hand.
    auto form = Formulario(cdsLF_GIA);
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    {
        auto periodo = form.row();
        dbedtMes = periodo.edit({"Mes", "Mês", FT::Integer, 0, vx::Required});
        dbedtAno = periodo.edit({"Ano", "Ano", FT::Integer, 0, vx::Required});
        // Stamped by the server when the file is written.
        periodo.date({"Data_e_Hora_Geracao_Arquivo", "Data Geração Arquivo", FT::DateTime, 0, vx::ReadOnly})->setEnabled(false);
        periodo.edit({"CNAE", "CNAE", FT::Integer});
        periodo.stretch();
    }
    // Holds the addresses of the member pointers, because the widgets do not exist yet: the second
    // loop below creates each one and stores it through this array.
    QComboBox **combos[] = {&cbTipo_da_GIA, &cbRegime_Tributario, &cbMovimento, &cbTransmitida};
    const char *rotulos[] = {"Tipo da GIA", "Regime Tributário", "Movimento", "Transmitida"};
    // The codes are the columns; the combos show and set them (Registro_Mudou, the confirm).
    for (int i = 0; i < 4; ++i) {
        const Codigos_Combo_GIA &c = Codigos_GIA(i);
        form.field({c.Coluna, rotulos[i], c.Numerico ? FT::Integer : FT::String, 0, vx::Hidden});
    }
    {
        auto declaracao = form.row();
        for (int i = 0; i < 4; ++i) {
            *combos[i] = declaracao.layout().field<QComboBox>(QString::fromUtf8(rotulos[i]),
                                                               QStringLiteral("cb") + QLatin1String(Codigos_GIA(i).Coluna));
            (*combos[i])->addItems(Codigos_GIA(i).Textos);
            (*combos[i])->setCurrentIndex(-1);
        }
        declaracao.stretch();
    }
    {
        auto referencias = form.row();
        referencias.edit({"Referencia", "Referência", FT::String});
        referencias.edit({"Referencia_Inicial", "Referência Inicial", FT::String});
        referencias.stretch();
    }
    {
        auto saldos = form.row();
        saldos.calc({"Saldo_Credor_Periodo_Anterior", "Saldo Credor Período Anterior", FT::BCD})->setDisplayFormat(Formato_Reais);
        saldos.calc({"Saldo_Credor_Periodo_Anterior_ST", "Saldo Credor Período Anterior ST", FT::BCD})->setDisplayFormat(Formato_Reais);
        saldos.calc({"ICMS_Fixado_para_o_Periodo", "ICMS Fixado para o Período", FT::BCD})->setDisplayFormat(Formato_Reais);
        saldos.stretch();
    }
    {
        auto botoes = form.row().layout();
        btnProcessar_GIA = botoes.button(QStringLiteral("btnProcessar_GIA"), QStringLiteral("Processar GIA"), [this] { btnProcessar_GIAClick(); });
        btnGerar_Arquivo_GIA =
            botoes.button(QStringLiteral("btnGerar_Arquivo_GIA"), QStringLiteral("Gerar Arquivo GIA"), [this] { btnGerar_Arquivo_GIAClick(); });
        botoes.stretch();
    }

    // Reads the record's keys each time it is called, not when the form is built, so each select
    // below is made for the record current at that moment. The grid lambdas keep their own copy of
    // it, since this local ends with the constructor.
    const auto periodo = [this] { return Condicao_Periodo(Inteiro("ID_Empresa"), Inteiro("Ano"), Inteiro("Mes")); };
    Grade_CFOP = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Detalhe_CFOP"), QStringLiteral("Detalhes CFOPs"),
        {{QStringLiteral("CFOP"), QStringLiteral("CFOP")},
         {QStringLiteral("Valor_Contabil"), QStringLiteral("Valor Contábil"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Base_de_Calculo"), QStringLiteral("Base de Cálculo"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Valor_do_Imposto"), QStringLiteral("Imposto"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Valor_de_Isentos"), QStringLiteral("Isentos"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Valor_de_Outros"), QStringLiteral("Outros"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Outros_Impostos"), QStringLiteral("Outros Impostos"), 0, true, {}, Formato_Valor}},
        [periodo] { return QStringLiteral("Select * From LF_GIA_Detalhe_CFOP Where ") + periodo() + QStringLiteral(" Order By CFOP"); },
        [this] {
            // The dialog gets the record's three keys and the CFOP of the grid's current row, or
            // an empty string when the grid has no rows, as there is then no row to read.
            TfrmLF_GIA_Detalhe_CFOP detalhe(this);
            detalhe.ID_Empresa = Inteiro("ID_Empresa");
            detalhe.Ano = Inteiro("Ano");
            detalhe.Mes = Inteiro("Mes");
            detalhe.CFOP_Selecionado = Grade_CFOP->Tabela.isEmpty() ? QString() : Grade_CFOP->Tabela.fieldByName(QStringLiteral("CFOP"))->asString();
            vx::showModal(detalhe);
        });
    // The column stores 0 or 1 and the grid shows "Própria" or "ST" in its place; pickList and
    // pickValues pair up by position.
    vx::DBGridColumn tipo{QStringLiteral("Apuracao_ICMS_Propria_ou_ST"), QStringLiteral("Apuração ICMS")};
    tipo.kind = vx::DBGridColumnKind::PickList;
    tipo.pickList = {QStringLiteral("Própria"), QStringLiteral("ST")};
    tipo.pickValues = {QStringLiteral("0"), QStringLiteral("1")};
    Grade_Ocorrencias = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Ocorrencia"), QStringLiteral("Ocorrências"),
        {{QStringLiteral("Codigo_SubItem"), QStringLiteral("Código SubItem")}, tipo,
         {QStringLiteral("Valor_SubItem"), QStringLiteral("Valor SubItem"), 0, true, {}, Formato_Valor}},
        [periodo] {
            return QStringLiteral("Select * From LF_GIA_Ocorrencia Where ") + periodo()
                   + QStringLiteral(" Order By Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST");
        },
        [this] {
            TfrmLF_GIA_Ocorrencia ocorrencia(this);
            ocorrencia.ID_Empresa = Inteiro("ID_Empresa");
            ocorrencia.Ano = Inteiro("Ano");
            ocorrencia.Mes = Inteiro("Mes");
            // With no rows there is nothing to select, so the dialog keeps its own initial values
            // for both selection fields.
            if (!Grade_Ocorrencias->Tabela.isEmpty()) {
                ocorrencia.Codigo_SubItem_Selecionado = int(Grade_Ocorrencias->Tabela.fieldByName(QStringLiteral("Codigo_SubItem"))->asInteger());
                ocorrencia.Apuracao_ICMS_Propria_ou_ST_Selecionada =
                    int(Grade_Ocorrencias->Tabela.fieldByName(QStringLiteral("Apuracao_ICMS_Propria_ou_ST"))->asInteger());
            }
            vx::showModal(ocorrencia);
        });

    // The company field is hidden, so the user cannot fill it: a new record takes the current
    // company here. The grids' selects and the processing command read it back from the record.
    cdsLF_GIA.afterInsert = [](vx::ClientDataSet &d) { d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual); };
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_GIA"),
                   QStringLiteral("Select * From LF_GIA Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By Ano, Mes"));
    Abrir_Selecao(Sentenca_SQL_Padrao);
}

// The combos show the record's codes; a code none of them knows leaves the combo as it was.
void TfrmLF_GIA::Registro_Mudou()
{
    // Same order as the table behind Codigos_GIA.
    QComboBox *combos[] = {cbTipo_da_GIA, cbRegime_Tributario, cbMovimento, cbTransmitida};
    for (int i = 0; i < 4; ++i) {
        const Codigos_Combo_GIA &c = Codigos_GIA(i);
        // A record being inserted counts as well as a current one; with neither, the null field
        // makes the code empty and the combos go to their empty state.
        const vx::Field *f = Registro_Atual() || cdsLF_GIA.state() == vx::DataSetState::Insert ? cdsLF_GIA.fieldByName(QLatin1String(c.Coluna)) : nullptr;
        const QString codigo = f ? f->asString().trimmed() : QString();
        if (codigo.isEmpty()) {
            // An empty code clears a text combo, while a numeric one falls back to its first text,
            // "Não".
            combos[i]->setCurrentIndex(c.Numerico ? 0 : -1);
            continue;
        }
        // For example, code "02" in Tipo_da_GIA is at index 1, which shows "Substitutiva".
        const int indice = int(c.Codigos.indexOf(codigo));
        if (indice >= 0)
            combos[i]->setCurrentIndex(indice);
    }
}

// Counts the company's rows for the year and month typed in the edits. If either text is not an
// integer the answer is false without asking the server, and a count that does not read as a
// number is taken as 0, also false.
bool TfrmLF_GIA::Ja_Existe_Registro_com_este_Ano_Mes_nesta_Empresa()
{
    bool anoOk = false, mesOk = false;
    const int ano = dbedtAno->text().trimmed().toInt(&anoOk);
    const int mes = dbedtMes->text().trimmed().toInt(&mesOk);
    if (!anoOk || !mesOk)
        return false;
    const QString total = Select_Generico_Valor_SLF(QStringLiteral("Select Count(*) From LF_Gia Where ID_Empresa = %1 and Ano = %2 and Mes = %3")
                                                        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ano), vx::sqlNumber(mes)));
    return total.trimmed().toInt() > 0;
}

void TfrmLF_GIA::btnconfirmarClick()
{
    // Gravar_Controle_Atual has to succeed before the duplicate test and the combo codes; if it
    // returns false, nothing more is done.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    // Tested only on insert: a stored record would find itself in the count and could never be
    // confirmed again.
    if (cdsLF_GIA.state() == vx::DataSetState::Insert && Ja_Existe_Registro_com_este_Ano_Mes_nesta_Empresa()) {
        vx::information(QStringLiteral("Já existe um registro com este Mês/Ano nesta empresa. Verifique!!!"));
        return;
    }
    QComboBox *combos[] = {cbTipo_da_GIA, cbRegime_Tributario, cbMovimento, cbTransmitida};
    for (int i = 0; i < 4; ++i) {
        const Codigos_Combo_GIA &c = Codigos_GIA(i);
        // Turns the shown text back into its code: "RPA Dispensado" is at index 2 and stores "03";
        // "Sim" is at index 1 and stores the integer 1. A combo with nothing chosen gives -1, and
        // its column keeps the value it had.
        const int indice = int(c.Textos.indexOf(combos[i]->currentText().trimmed()));
        if (indice < 0)
            continue;
        vx::Field *f = cdsLF_GIA.fieldByName(QLatin1String(c.Coluna));
        if (c.Numerico)
            f->setAsInteger(c.Codigos[indice].toInt());
        else
            f->setAsString(c.Codigos[indice]);
    }
    // Comes last, so that the codes are already in the record when the base class confirms it.
    TfrmLF_GIA_Padrao::btnconfirmarClick();
}

// True when the current record carries a generation stamp. 30 December 1899 is the zero of
// Delphi-style dates, so a stamp equal to it counts as no stamp, just like null.
bool TfrmLF_GIA::Arquivo_Ja_Gerado() const
{
    if (!Registro_Atual())
        return false;
    const vx::Field *f = cdsLF_GIA.fieldByName(QStringLiteral("Data_e_Hora_Geracao_Arquivo"));
    return !f->isNull() && f->asDateTime() > QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

void TfrmLF_GIA::btnProcessar_GIAClick()
{
    // The command carries the keys of the record, so pending edits must be confirmed or dropped
    // first.
    if (!Registro_Atual() || Editando())
        return;
    const QString pergunta = Arquivo_Ja_Gerado()
                                 ? QStringLiteral("Arquivo da GIA já gerado para este Ano/Mês. Caso continue a operação as informações serão "
                                                  "sobrescritas. Confirma o processamento?")
                                 : QStringLiteral("Confirma o processamento da GIA?");
    // Processing asks every time; an earlier file only changes the wording of the question.
    if (!vx::confirm(pergunta))
        return;
    // Sent with the command as "S" or "N", so the server is told of the company's setting rather
    // than left to the form.
    const bool estendido = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Livros_Fiscais_Modo_Estendido, false);
    const QString comando = QStringLiteral("<processar_gia_eletronica>") + Elemento_Comando("id_empresa", Inteiro("ID_Empresa"))
                            + Elemento_Comando("ano", Inteiro("Ano")) + Elemento_Comando("mes", Inteiro("Mes"))
                            + Elemento_Comando("entidade_atual_possui_comportamento100", estendido ? QStringLiteral("S") : QStringLiteral("N"))
                            + QStringLiteral("</processar_gia_eletronica>");
    // The grids are reloaded only when the command's result is reported as a success.
    if (Mostrar_Resultado_Comando(Executar_Comando(Enviar_Comando_SLF, comando), QStringLiteral("Processamento Concluído")))
        Recarregar_Grades();
}

void TfrmLF_GIA::btnGerar_Arquivo_GIAClick()
{
    if (!Registro_Atual() || Editando())
        return;
    // Unlike processing, this asks only when a file was already generated; a first generation goes
    // straight on.
    if (Arquivo_Ja_Gerado()
        && !vx::confirm(QStringLiteral("Arquivo da GIA já gerado para este Ano/Mês. Caso continue a operação as informações poderão ser "
                                       "sobrescritas. Confirma o processamento?")))
        return;
    // Copied before the table is reopened, because they are needed afterwards to find the same
    // record again.
    const int ano = Inteiro("Ano"), mes = Inteiro("Mes");
    // The period reaches the window as the properties "Mes" and "Ano". The lambda holds both
    // locals by reference, so it may run only while this method is still active.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmLF_GIA_Geracao_Arquivo"), this, [&](QWidget &w) {
        w.setProperty("Mes", mes);
        w.setProperty("Ano", ano);
    });
    // The stamp of the file is the server's: the record is read again with it.
    Reabrir_Tabela(cdsLF_GIA, Sentenca_SQL_Atual);
    // Reopening loses the position, so the record is looked up by year and month before it is
    // shown.
    Localizar(QStringLiteral("Ano;Mes"), {vx::Value(qint64(ano)), vx::Value(qint64(mes))});
    Mostrar_Registro();
}

void registerWindows_UfrmLF_GIA()
{
    // Registers the form under the name by which the window registry opens it.
    vx::registerWindow<TfrmLF_GIA>(QStringLiteral("TfrmLF_GIA"));
}
