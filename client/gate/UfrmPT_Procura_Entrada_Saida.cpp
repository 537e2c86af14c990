/*
 * Turns the search criteria for gate entries into one Select over PT_Entrada_Saida, without
 * running it. The constructor opens the two lookup lists and builds the inputs; the search buttons
 * keep the chosen customer, supplier and carrier as ids in members, while their boxes show only
 * names. btnFiltrarClick refuses a search with no criterion, otherwise appends one condition for
 * each criterion in use, stores the text in Sentenca_SQL and accepts. done then publishes that
 * text and the ids as window properties, where a caller that opened the dialog by name can read
 * them.
 */
#include "client/gate/UfrmPT_Procura_Entrada_Saida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Procura_Terceiro.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Read-only because the search works with the id kept in a member; a name typed by hand would have
// no id behind it.
QLineEdit *procuraPortariaNome(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

QToolButton *procuraPortariaBotao(vx::FormBuilder &linha, const QString &nome, const QString &dica, std::function<void()> acao)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    vx::onClick(b, std::move(acao));
    return b;
}

// The upper limit of nine digits keeps each value inside an int, so procuraPortariaInteiro cannot
// overflow on what the validator accepts. The edit owns its validator.
QLineEdit *procuraPortariaNumero(vx::FormBuilder &linha, const QString &rotulo, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setValidator(new QIntValidator(0, 999999999, e));
    e->setMaximumWidth(110);
    return e;
}

// Letters typed are shown and kept in upper case.
void procuraPortariaMaiusculas(QLineEdit *e)
{
    // textEdited is raised by the user's typing and not by setText, so rewriting the text here
    // does not call the handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &texto) {
        if (texto != texto.toUpper())
            e->setText(texto.toUpper());
    });
}

QLineEdit *procuraPortariaSerie(vx::FormBuilder &linha, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(QStringLiteral("Série"), nome);
    e->setMaxLength(1);
    e->setMaximumWidth(40);
    procuraPortariaMaiusculas(e);
    return e;
}

// Empty text converts to 0, which the filter reads as "not given".
int procuraPortariaInteiro(const QLineEdit *e) { return e->text().trimmed().toInt(); }

} // namespace

TfrmPT_Procura_Entrada_Saida::TfrmPT_Procura_Entrada_Saida(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPT_Procura_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Procura de Entrada e Saída "));
    Abrir_Tabela(cdsStatus, QStringLiteral("SPT"), QStringLiteral("dspPT_Status_Entrada_Saida"),
                 QStringLiteral("Select * From PT_Status_Entrada_Saida Order By ID_Status_PT_Entrada_Saida"));
    Abrir_Tabela(cdsResp_Aprovacao, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"),
                 QStringLiteral("Select ID_Entidade, Descricao_Entidade From CA_Entidade Where ID_Grupo_Entidade = 2"
                                " Order By Descricao_Entidade"));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtPlaca = l1.field<QLineEdit>(QStringLiteral("Placa"), QStringLiteral("edtPlaca"));
    edtPlaca->setMaxLength(7);
    edtPlaca->setMaximumWidth(90);
    // Up to three letters followed by up to four digits, seven characters at most, as in ABC1234.
    // Lower case has to be accepted because the validator sees the key before the handler below
    // turns it into upper case.
    edtPlaca->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}[0-9]{0,4}")), edtPlaca));
    procuraPortariaMaiusculas(edtPlaca);
    edtNumero_Cartao = procuraPortariaNumero(l1, QStringLiteral("Nr. do Cartão"), QStringLiteral("edtNumero_Cartao"));
    edtNome_Motorista = l1.field<QLineEdit>(QStringLiteral("Nome do Motorista"), QStringLiteral("edtNome_Motorista"));
    edtNome_Motorista->setMaxLength(60);
    edtNome_Motorista->setMinimumWidth(240);
    l1.stretch();

    auto l2 = form.row();
    cbStatus = l2.field(QStringLiteral("Status"), QStringLiteral("cbStatus"), new vx::DBLookupComboBox());
    // The combo is tied to a list only and not to a record; btnFiltrarClick reads its key value
    // directly.
    cbStatus->setListSource(&cdsStatus);
    cbStatus->setLookupField(QStringLiteral("ID_Status_PT_Entrada_Saida"));
    cbStatus->setLookupDisplay(QStringLiteral("Descr_Status_PT_Entrada_Saida"));
    cbResp_Aprovacao = l2.field(QStringLiteral("Responsável Aprovação"), QStringLiteral("cbResp_Aprovacao"), new vx::DBLookupComboBox());
    cbResp_Aprovacao->setListSource(&cdsResp_Aprovacao);
    cbResp_Aprovacao->setLookupField(QStringLiteral("ID_Entidade"));
    cbResp_Aprovacao->setLookupDisplay(QStringLiteral("Descricao_Entidade"));
    // Neither button is checked at first, which is a third state: the collection order then plays
    // no part in the search.
    auto coleta = l2.group(QStringLiteral("rgOrdem_Coleta"), QStringLiteral("Ordem de Coleta")).row();
    rbOrdem_Coleta_Sim = coleta.add<QRadioButton>(QStringLiteral("rbOrdem_Coleta_Sim"));
    rbOrdem_Coleta_Sim->setText(QStringLiteral("Sim"));
    rbOrdem_Coleta_Nao = coleta.add<QRadioButton>(QStringLiteral("rbOrdem_Coleta_Nao"));
    rbOrdem_Coleta_Nao->setText(QStringLiteral("Não"));
    l2.stretch();

    // Builds a pair of date boxes and hands them back through references to the member pointers.
    // The name yields all object names: "Data_Saida" gives gbData_Saida, edtData_Saida_Inicial and
    // edtData_Saida_Final.
    const auto periodo = [](vx::FormBuilder &linha, const QString &titulo, const QString &nome, vx::DBDateEdit *&inicial,
                            vx::DBDateEdit *&final) {
        auto g = linha.group(QStringLiteral("gb") + nome, titulo).row();
        inicial = g.field(QStringLiteral("Inicial"), QStringLiteral("edt%1_Inicial").arg(nome), new vx::DBDateEdit());
        final = g.field(QStringLiteral("Final"), QStringLiteral("edt%1_Final").arg(nome), new vx::DBDateEdit());
    };
    auto l3 = form.row();
    periodo(l3, QStringLiteral("Data Chegada"), QStringLiteral("Data_Chegada"), edtData_Chegada_Inicial, edtData_Chegada_Final);
    periodo(l3, QStringLiteral("Data Entrada"), QStringLiteral("Data_Entrada"), edtData_Entrada_Inicial, edtData_Entrada_Final);
    l3.stretch();
    auto l4 = form.row();
    periodo(l4, QStringLiteral("Data Saída"), QStringLiteral("Data_Saida"), edtData_Saida_Inicial, edtData_Saida_Final);
    periodo(l4, QStringLiteral("Data Aprovação"), QStringLiteral("Data_Aprovacao"), edtData_Aprovacao_Inicial, edtData_Aprovacao_Final);
    l4.stretch();

    auto saida = form.group(QStringLiteral("gbSaida"), QStringLiteral("Saída")).row();
    edtSerie_NF_Saida = procuraPortariaSerie(saida, QStringLiteral("edtSerie_NF_Saida"));
    edtNumero_NF_Saida = procuraPortariaNumero(saida, QStringLiteral("Nº NF"), QStringLiteral("edtNumero_NF_Saida"));
    edtCliente = procuraPortariaNome(saida, QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 280);
    btnProcura_Cliente = procuraPortariaBotao(saida, QStringLiteral("btnProcura_Cliente"), QStringLiteral("Cliente"),
                                              [this] { btnProcura_ClienteClick(); });
    saida.stretch();
    auto entrada = form.group(QStringLiteral("gbEntrada"), QStringLiteral("Entrada")).row();
    edtSerie_NF_Entrada = procuraPortariaSerie(entrada, QStringLiteral("edtSerie_NF_Entrada"));
    edtNumero_NF_Entrada = procuraPortariaNumero(entrada, QStringLiteral("Nº NF"), QStringLiteral("edtNumero_NF_Entrada"));
    edtFornecedor = procuraPortariaNome(entrada, QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), 280);
    btnProcura_Fornecedor = procuraPortariaBotao(entrada, QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Fornecedor"),
                                                 [this] { btnProcura_FornecedorClick(); });
    entrada.stretch();
    auto l5 = form.row();
    edtTransportadora = procuraPortariaNome(l5, QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"), 280);
    btnProcura_Transportadora = procuraPortariaBotao(l5, QStringLiteral("btnProcura_Transportadora"), QStringLiteral("Transportadora"),
                                                     [this] { btnProcura_TransportadoraClick(); });
    edtObservacao = l5.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    edtObservacao->setMaxLength(200);
    edtObservacao->setMinimumWidth(240);
    l5.stretch();
    chbSomente_Sem_Saida = form.add<QCheckBox>(QStringLiteral("chbSomente_Sem_Saida"));
    chbSomente_Sem_Saida->setText(QStringLiteral("Somente Registros sem Data de Saída informada"));
    auto botoes = form.row();
    botoes.stretch();
    // Being the default button, it also answers the Enter key.
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
}

// Takes the id by reference and the box by pointer so that one search can serve both customer and
// supplier, each with its own pair.
void TfrmPT_Procura_Entrada_Saida::Escolher_Terceiro(int &ID, QLineEdit *Caixa)
{
    Procurar_Terceiro(this, ID, Caixa);
}

void TfrmPT_Procura_Entrada_Saida::btnProcura_ClienteClick() { Escolher_Terceiro(ID_Cliente, edtCliente); }

void TfrmPT_Procura_Entrada_Saida::btnProcura_FornecedorClick() { Escolher_Terceiro(ID_Fornecedor, edtFornecedor); }

// Carriers have a search window of their own, with other property names, so this does not go
// through Escolher_Terceiro. The id and the name are replaced together, and only on a valid
// choice; otherwise the earlier pair remains.
void TfrmPT_Procura_Entrada_Saida::btnProcura_TransportadoraClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Transportadoras"), this, {}, [&](QWidget &j) {
        const int escolhida = j.property("Transportadora_Selecionada").toInt();
        if (escolhida <= 0)
            return;
        ID_Transportadora = escolhida;
        edtTransportadora->setText(j.property("Razao_Social_Transportadora").toString());
    });
}

// Works in three steps: read the inputs, refuse the search if none is set, then build the
// statement piece by piece. Absent numbers and keys are all brought to 0 and absent text to an
// empty string, so each criterion needs just one simple test.
void TfrmPT_Procura_Entrada_Saida::btnFiltrarClick()
{
    const QString placa = edtPlaca->text().trimmed().toUpper();
    const int cartao = procuraPortariaInteiro(edtNumero_Cartao);
    // An empty combo gives 0, the same "not given" value as the number boxes.
    const int status = cbStatus->isEmptyValue() ? 0 : cbStatus->keyValue().toInt();
    const QString motorista = edtNome_Motorista->text().trimmed();
    const int responsavel = cbResp_Aprovacao->isEmptyValue() ? 0 : cbResp_Aprovacao->keyValue().toInt();
    const int nfSaida = procuraPortariaInteiro(edtNumero_NF_Saida);
    const int nfEntrada = procuraPortariaInteiro(edtNumero_NF_Entrada);
    // Not trimmed, unlike the driver's name: blanks typed here take part in the match, and even a
    // single one counts as a criterion.
    const QString observacao = edtObservacao->text();
    struct Periodo {
        const char *coluna;
        vx::DBDateEdit *inicial, *final;
    };
    // The column is listed beside its boxes because it cannot be derived from their names: the
    // approval boxes are called Data_Aprovacao, the column Data_da_Aprovacao.
    const Periodo periodos[] = {{"Data_Chegada", edtData_Chegada_Inicial, edtData_Chegada_Final},
                                {"Data_Entrada", edtData_Entrada_Inicial, edtData_Entrada_Final},
                                {"Data_Saida", edtData_Saida_Inicial, edtData_Saida_Final},
                                {"Data_da_Aprovacao", edtData_Aprovacao_Inicial, edtData_Aprovacao_Final}};
    // One end of one period is enough to count as a criterion.
    bool algumaData = false;
    for (const Periodo &p : periodos)
        algumaData = algumaData || !p.inicial->isEmpty() || !p.final->isEmpty();
    // A series alone does not pass this test, since it is only used together with an invoice
    // number. A criterion added to the statement below has to be added here as well, or a search
    // by it alone would be refused.
    if (placa.isEmpty() && cartao <= 0 && status <= 0 && motorista.isEmpty() && !rbOrdem_Coleta_Sim->isChecked()
        && !rbOrdem_Coleta_Nao->isChecked() && !algumaData && responsavel <= 0 && nfSaida <= 0 && nfEntrada <= 0 && ID_Cliente <= 0
        && ID_Fornecedor <= 0 && ID_Transportadora <= 0 && observacao.isEmpty() && !chbSomente_Sem_Saida->isChecked()) {
        vx::information(QStringLiteral("Deve ser informado algum critério de seleção!"));
        return;
    }
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The company condition is always present, so each later piece can start with " and " no
    // matter which of the others were used.
    QString sql = QStringLiteral("Select A.* From PT_Entrada_Saida A Where A.ID_Empresa = ") + empresa;
    // A Null departure and an empty one are both taken as not having left.
    if (chbSomente_Sem_Saida->isChecked())
        sql += QStringLiteral(" and (A.Data_Saida Is Null or A.Data_Saida = '')");
    // The entry holds only the truck's id, so the plate is looked up among the company's trucks.
    // It is compared whole: ABC12 does not find ABC1234.
    if (!placa.isEmpty())
        sql += QStringLiteral(" and A.ID_Caminhao in (Select ID_Caminhao From PG_Caminhao Where ID_Empresa = %1 and Placa = %2)")
                   .arg(empresa, vx::sqlText(placa));
    if (cartao > 0)
        sql += QStringLiteral(" and A.Numero_Cartao_PT_Entrada_Saida = ") + vx::sqlNumber(cartao);
    if (status > 0)
        sql += QStringLiteral(" and A.ID_Status_PT_Entrada_Saida = ") + vx::sqlNumber(status);
    if (!motorista.isEmpty())
        sql += QStringLiteral(" and A.Nome_Motorista like ") + vx::padraoLike(motorista);
    if (rbOrdem_Coleta_Sim->isChecked() || rbOrdem_Coleta_Nao->isChecked())
        sql += QStringLiteral(" and A.Possui_Ordem_Coleta = ") + vx::sqlText(rbOrdem_Coleta_Sim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Both days are included and either end may stay open. With 5 March in both boxes the range
    // runs from 00:00:00 to 23:59:59 of that day; a final bound without the time would stop at
    // midnight and lose the day's entries.
    for (const Periodo &p : periodos) {
        const QString coluna = QStringLiteral(" and A.") + QLatin1String(p.coluna);
        if (!p.inicial->isEmpty())
            sql += coluna + QStringLiteral(" >= ") + vx::sqlDateTime(QDateTime(p.inicial->date(), QTime(0, 0)));
        if (!p.final->isEmpty())
            sql += coluna + QStringLiteral(" <= ") + vx::sqlDateTime(QDateTime(p.final->date(), QTime(23, 59, 59)));
    }
    if (responsavel > 0)
        sql += QStringLiteral(" and A.ID_Resp_Aprovacao = ") + vx::sqlNumber(responsavel);
    // The entry has an invoice row of the type meeting the conditions.
    const auto nota = [](const char *tipo, const QString &condicoes) {
        // Exists keeps one line per entry even when several of its invoices match, where a join
        // would repeat it. The conditions are placed right behind the type, so they must begin
        // with " and ". Both arguments go in through a single arg call, which does not look for
        // place markers inside the inserted text.
        return QStringLiteral(" and Exists (Select I.ID_PT_Entrada_Saida From PT_Entrada_Saida_Item I Where I.ID_PT_Entrada_Saida ="
                              " A.ID_PT_Entrada_Saida and I.Tipo_Entrada_Saida = '%1'%2)")
            .arg(QLatin1String(tipo), condicoes);
    };
    // Invoice 1234 with series "a" asks for number 1234 and series A; with the series left blank,
    // only the number is compared.
    const auto numero = [](int nf, const QLineEdit *serie) {
        QString c = QStringLiteral(" and I.Numero_NF = ") + vx::sqlNumber(nf);
        if (!serie->text().trimmed().isEmpty())
            c += QStringLiteral(" and I.Serie_NF = ") + vx::sqlText(serie->text().trimmed().toUpper());
        return c;
    };
    // Number and customer become separate Exists conditions. An entry with two outgoing invoices
    // is therefore found even if one row has the number and the other the customer. The incoming
    // pair below works the same way.
    if (nfSaida > 0)
        sql += nota("S", numero(nfSaida, edtSerie_NF_Saida));
    if (ID_Cliente > 0)
        sql += nota("S", QStringLiteral(" and I.ID_Terceiro = ") + vx::sqlNumber(ID_Cliente));
    if (nfEntrada > 0)
        sql += nota("E", numero(nfEntrada, edtSerie_NF_Entrada));
    if (ID_Fornecedor > 0)
        sql += nota("E", QStringLiteral(" and I.ID_Terceiro = ") + vx::sqlNumber(ID_Fornecedor));
    // The carrier, like the plate, is reached through the truck. With both given, the truck has to
    // meet both conditions.
    if (ID_Transportadora > 0)
        sql += QStringLiteral(" and A.ID_Caminhao in (Select ID_Caminhao From PG_Caminhao Where ID_Empresa = %1 and ID_Transportadora = %2)")
                   .arg(empresa, vx::sqlNumber(ID_Transportadora));
    if (!observacao.isEmpty())
        sql += QStringLiteral(" and A.Observacoes_Gerais like ") + vx::padraoLike(observacao);
    // Assigned only when the statement is complete, so a refused search leaves the former text
    // untouched. It must precede accept, because accept leads to done, which publishes it.
    Sentenca_SQL = sql + QStringLiteral(" Order By A.ID_PT_Entrada_Saida");
    accept();
}

// In QDialog both accept and reject end here, so the properties are set on cancelling too, and a
// caller has to look at the result or the statement to tell the cases apart. They are set before
// the base call because that call closes the dialog and ends a modal run.
void TfrmPT_Procura_Entrada_Saida::done(int result)
{
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("ID_Cliente", ID_Cliente);
    setProperty("ID_Fornecedor", ID_Fornecedor);
    setProperty("ID_Transportadora", ID_Transportadora);
    QDialog::done(result);
}

// Makes the dialog available by name through the window registry, so callers exchange data with it
// by properties and need not know the class.
void registerWindows_UfrmPT_Procura_Entrada_Saida()
{
    vx::registerWindow<TfrmPT_Procura_Entrada_Saida>(QStringLiteral("TfrmPT_Procura_Entrada_Saida"));
}
