#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// The types each counter box shows, in its order.
const QStringList kRegistros_Quadro_0 = {"0000", "0001", "0007", "0150", "0180", "0990"};
const QStringList kRegistros_Quadro_I = {"I001", "I010", "I012", "I015", "I020", "I030", "I050", "I051", "I052", "I075", "I100", "I150",
                                         "I151", "I155", "I200", "I250", "I300", "I310", "I350", "I500", "I510", "I550", "I555", "I990"};
const QStringList kRegistros_Quadro_J = {"J001", "J005", "J100", "J150", "J800", "J900", "J930", "J935", "J990"};
const QStringList kRegistros_Quadro_9 = {"9001", "9900", "9999"};

// A combo's code: the first character of its text.
QString codigo(const QComboBox *combo) { return combo->currentText().trimmed().left(1); }

// Returns a combo in a titled group of its own, standing on its first item. Each item's text must
// begin with its one-character code, because codigo() reads nothing else: "2 - Substituta sem
// NIRE" gives "2".
QComboBox *lista(vx::FormBuilder &form, const QString &grupo, const QString &titulo, const QString &nome, const QStringList &itens)
{
    auto g = form.group(grupo, titulo);
    auto *c = g.add(nome, new QComboBox, titulo);
    c->addItems(itens);
    c->setCurrentIndex(0);
    return c;
}

QLineEdit *texto(vx::FormBuilder &form, const QString &grupo, const QString &titulo, const QString &nome)
{
    auto g = form.group(grupo, titulo);
    auto *e = g.add(nome, new QLineEdit, titulo);
    e->setMaxLength(80);
    return e;
}

// A date of a reply row; invalid when empty or no date.
QDate data_da_resposta(const QString &Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    try {
        // Text that is no date makes the conversion throw; the catch turns that into an invalid
        // QDate, so the caller needs just one isValid() test for both empty and unreadable dates.
        return vx::strToDateTime(Texto.trimmed()).date();
    } catch (const vx::ConvertError &) {
        return {};
    }
}


} // namespace

TfrmCT_Escrituracao_Contabil_Digital::TfrmCT_Escrituracao_Contabil_Digital(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Escrituracao_Contabil_Digital"));
    setWindowTitle(QStringLiteral("Escrituração Contábil Digital - ECD"));
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsCT_Plano_Conta.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"));
    cdsCT_Plano_Conta_Referencial.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"));
    cdsPG_Centro_Custo.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Centro_Custo"));
    // The journal's entries and their items need two datasets, although both use the same
    // provider: the items are reopened inside the loop over the entries, and with one dataset that
    // would lose the loop's place.
    cdsLancamento_Contabil.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));
    cdsPartida_Lancamento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));

    vx::FormBuilder form(this);
    auto topo = form.row();
    fneArquivo_a_Ser_Gerado = Montar_Arquivo_a_Ser_Gerado(topo, QStringLiteral("gbArquivo_a_Ser_Gerado"));
    Montar_Periodo_a_Processar(topo, edtPeriodo_Inicial, edtPeriodo_Final);

    auto livro = form.row();
    rgForma_Escrituracao_Contabil =
        livro.add(QStringLiteral("rgForma_Escrituracao_Contabil"), new vx::DBRadioGroup, QStringLiteral("Forma de Escrituração Contábil"));
    rgForma_Escrituracao_Contabil->setTitle(QStringLiteral("Forma de Escrituração Contábil"));
    rgForma_Escrituracao_Contabil->setItems({QStringLiteral("G - Livro Diário (Completo, sem escrituração auxiliar)"),
                                             QStringLiteral("R - Livro Diário com Escrituração Resumida( com escrituração auxiliar)"),
                                             QStringLiteral("A - Livro Diário Auxiliar ao Diário com Escrituração Resumida"),
                                             QStringLiteral("B - Livro Balancetes Diários e Balanços"), QStringLiteral("Z - Razão Auxiliar")},
                                            {QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z")});
    // Item 0 has the value "G", which record I010 later writes as the form of the book. As the
    // group is disabled below, this line decides that value.
    rgForma_Escrituracao_Contabil->setItemIndex(0);
    // Only the complete journal is written.
    rgForma_Escrituracao_Contabil->setEnabled(false);
    {
        auto g = livro.group(QStringLiteral("gbLivro"), QStringLiteral("Livro"));
        edtNumero_Ordem_Instrumento_Escrituracao = g.field(QStringLiteral("Número de Ordem do Instrumento de Escrituração"),
                                                           QStringLiteral("edtNumero_Ordem_Instrumento_Escrituracao"), new QLineEdit);
        edtNatureza_Livro = g.field(QStringLiteral("Natureza do Livro"), QStringLiteral("edtNatureza_Livro"), new QLineEdit);
        edtNatureza_Livro->setMaxLength(80);
        edtData_Arquivamento_Atos_Constitutivos =
            g.field(QStringLiteral("Data do Arquivamento dos atos constitutivos"), QStringLiteral("edtData_Arquivamento_Atos_Constitutivos"),
                    new vx::DBDateEdit());
        edtData_Arquivamento_Ato_Convencao = g.field(QStringLiteral("Data de arquivamento do ato de convenção"),
                                                     QStringLiteral("edtData_Arquivamento_Ato_Convencao"), new vx::DBDateEdit());
        edtData_de_Encerramento_do_Exercicio_Social =
            g.field(QStringLiteral("Data de Encerramento do Exercicio Social"), QStringLiteral("edtData_de_Encerramento_do_Exercicio_Social"),
                    new vx::DBDateEdit());
    }

    auto indicadores = form.row();
    cboxIndicador_de_Existencia_de_NIRE =
        lista(indicadores, QStringLiteral("gbIndicador_de_Existencia_de_NIRE"), QStringLiteral("Indicador de Existência de NIRE"),
              QStringLiteral("cboxIndicador_de_Existencia_de_NIRE"),
              {QStringLiteral("0 - Empresa não possui registro na junta comercial (não possui NIRE)"),
               QStringLiteral("1 - Empresa possui registro na junta comercial (possui NIRE)")});
    cboxIndicador_de_Finalidade_da_Escrituracao =
        lista(indicadores, QStringLiteral("gbIndicador_de_Finalidade_da_Escrituracao"), QStringLiteral("Indicador de Finalidade da Escrituração"),
              QStringLiteral("cboxIndicador_de_Finalidade_da_Escrituracao"),
              {QStringLiteral("0 - Original"), QStringLiteral("1 - Substituta com NIRE"), QStringLiteral("2 - Substituta sem NIRE"),
               QStringLiteral("3 - Substituta com troca de NIRE")});
    edtNIRE_Escrituracao_Substituida = texto(indicadores, QStringLiteral("gbNIRE_Escrituracao_Substituida"),
                                             QStringLiteral("NIRE da Escrituração Substituída"), QStringLiteral("edtNIRE_Escrituracao_Substituida"));
    edtHash_Escrituracao_Substituida = texto(indicadores, QStringLiteral("gbHash_Escrituracao_Substituida"),
                                             QStringLiteral("Hash da Escrituração Substituída"), QStringLiteral("edtHash_Escrituracao_Substituida"));

    auto entidade = form.row();
    cboxIndicador_Entidade_Sujeita_Auditoria_Independente =
        lista(entidade, QStringLiteral("gbIndicador_Entidade_Sujeita_Auditoria_Independente"),
              QStringLiteral("Indicador de entidade sujeita a auditoria independente"),
              QStringLiteral("cboxIndicador_Entidade_Sujeita_Auditoria_Independente"),
              {QStringLiteral("0 - Empresa não é entidade sujeita a auditoria independente"),
               QStringLiteral("1 - Empresa é entidade sujeita a auditoria independente")});
    cboxIndicador_Tipo_de_ECD = lista(entidade, QStringLiteral("gbIndicador_Tipo_de_ECD"), QStringLiteral("Indicador do Tipo de ECD"),
                                      QStringLiteral("cboxIndicador_Tipo_de_ECD"),
                                      {QStringLiteral("0 - ECD de Empresa não participante de SCP como sócio ostensivo"),
                                       QStringLiteral("1 - ECD de Empresa participante de SCP como sócio ostensivo"), QStringLiteral("2 - ECD de SCP")});

    auto auditor = form.row();
    edtNome_Auditor = auditor.field(QStringLiteral("Nome do Auditor Independente"), QStringLiteral("edtNome_Auditor"), new QLineEdit);
    edtNome_Auditor->setMaxLength(80);
    edtRegistro_Auditor = auditor.field(QStringLiteral("Registro do Auditor Independente"), QStringLiteral("edtRegistro_Auditor"), new QLineEdit);
    edtRegistro_Auditor->setMaxLength(80);
    cbTodas_Filiais = auditor.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    // The file always covers every company of the current company's group.
    cbTodas_Filiais->setChecked(true);
    cbTodas_Filiais->setEnabled(false);

    auto quadros = form.row();
    auto quadros_abaixo = form.row();
    const auto quadro = [&](vx::FormBuilder &onde, const QString &nome, const QString &titulo, const QStringList &registros, int colunas) {
        auto g = onde.group(nome, titulo);
        // Lays the types out in rows of the given number of columns. The inner bound stops a short
        // last row at the end of the list: the nine J types in 2 columns make four full rows, and
        // a fifth that holds J990 alone. Totalizadores keeps each label under its type, which is
        // how the counts find their place later.
        for (int i = 0; i < registros.size(); i += colunas) {
            auto linha = g.row();
            for (int k = i; k < std::min(i + colunas, int(registros.size())); ++k)
                Totalizadores[registros[k]] = linha.label(QStringLiteral("lblTotalizador_ECD_Registro_") + registros[k], QString());
            linha.stretch();
        }
    };
    // Block I's and J's boxes side by side, blocks 0 and 9 below them, so the window fits.
    quadro(quadros, QStringLiteral("gbRegistro_I"), QStringLiteral("Registro I"), kRegistros_Quadro_I, 4);
    quadro(quadros, QStringLiteral("gbTotal_Registro_J"), QStringLiteral("Total Registro J"), kRegistros_Quadro_J, 2);
    quadro(quadros_abaixo, QStringLiteral("gbRegistro_0"), QStringLiteral("Registro 0"), kRegistros_Quadro_0, 3);
    quadro(quadros_abaixo, QStringLiteral("gbTotal_Registro_9"), QStringLiteral("Total Registro 9"), kRegistros_Quadro_9, 3);

    auto botoes = form.row();
    lblProcessando = botoes.label(QStringLiteral("lblProcessando"), QStringLiteral("Processando ... Aguarde"));
    lblProcessando->setVisible(false);
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });

    TmrPiscando = Criar_Temporizador_Piscando(this, lblProcessando);
    // No file is being written yet, so this shows the counters as they stand before a run.
    Atualizar_Totalizadores();
}

const QStringList &TfrmCT_Escrituracao_Contabil_Digital::Registros_Bloco_9()
{
    // The order here is the order of the 9900 lines. The list also holds types this window does
    // not write, such as I012 or J100; they are reported with a count of zero. A record type newly
    // written by a block has to be added here as well, or block 9 will not report it.
    static const QStringList registros = {
        "0000", "0001", "0007", "0020", "0150", "0180", "0990", "I001", "I010", "I012", "I015", "I020", "I030", "I050", "I051",
        "I052", "I075", "I100", "I150", "I151", "I155", "I200", "I250", "I300", "I310", "I350", "I355", "I500", "I510", "I550",
        "I555", "I990", "J001", "J005", "J100", "J150", "J800", "J900", "J930", "J935", "J990", "9001", "9900", "9990", "9999"};
    return registros;
}

QString TfrmCT_Escrituracao_Contabil_Digital::Versao_do_Layout(const QDate &Inicio)
{
    // Only the year in which the period starts decides: a start in December 2013 gives "2.00" even
    // if the period ends in 2014. The last layout applies to 2015 and to any later year.
    if (Inicio.year() <= 2012)
        return QStringLiteral("1.00");
    if (Inicio.year() == 2013)
        return QStringLiteral("2.00");
    if (Inicio.year() == 2014)
        return QStringLiteral("3.00");
    return QStringLiteral("4.00");
}

// The line counts and register counts in the file come through here, so that they share one width
// of 9 digits: 47 becomes "000000047".
QString TfrmCT_Escrituracao_Contabil_Digital::Contagem(int Quantidade) { return Completar_Zeros_Esquerda(QString::number(Quantidade), 9); }

QString TfrmCT_Escrituracao_Contabil_Digital::Linha_com_Total(const QString &Linha, int Total_Registros_Arquivo)
{
    // QTD_LIN: the fourth field of the opening term, the fifth of the closing one. Only that
    // field: an order number 0 stays 0. The writer keeps "|" out of every field.
    int campo = 0;
    if (Linha.startsWith(QLatin1String("|I030|TERMO DE ABERTURA|")))
        campo = 4;
    else if (Linha.startsWith(QLatin1String("|J900|TERMO DE ENCERRAMENTO|")))
        campo = 5;
    else
        return Linha;
    // The line begins with "|", so the first part is empty, the second is the record type, and
    // field n stands at index n + 1. For the opening term, field 4 is partes[5]; for the closing
    // one, field 5 is partes[6].
    QStringList partes = Linha.split(QLatin1Char('|'));
    // The part after the count must exist too, which means the field is closed by its own "|". A
    // shorter line is passed on unchanged rather than indexed past its end.
    if (partes.size() <= campo + 2)
        return Linha;
    partes[campo + 1] = Contagem(Total_Registros_Arquivo);
    return partes.join(QLatin1Char('|'));
}

QString TfrmCT_Escrituracao_Contabil_Digital::Codigo_da_Conta(const QString &ID_Conta_Contabil)
{
    // Leading zeros go, so "00120" becomes "120". Text that is no number, or one too large for 64
    // bits, is kept as it is but trimmed. The chart, balance, item and result records all take
    // their account code from here, which is what makes the codes match between them; a record
    // written without it could name an account the chart lines do not show.
    bool numero = false;
    const qint64 codigo = ID_Conta_Contabil.trimmed().toLongLong(&numero);
    return numero ? QString::number(codigo) : ID_Conta_Contabil.trimmed();
}

// Maps the chart's group to the code record I050 carries; groups 3 and 4 share "04". An empty
// answer means the group is outside 1 to 6, and Escrever_Bloco_I stops the run on it instead of
// writing a blank code.
QString TfrmCT_Escrituracao_Contabil_Digital::Natureza_da_Conta(qint64 ID_Plano_Conta_Grupo)
{
    switch (ID_Plano_Conta_Grupo) {
    case 1:
        return QStringLiteral("01");
    case 2:
        return QStringLiteral("02");
    case 3:
    case 4:
        return QStringLiteral("04");
    case 5:
        return QStringLiteral("05");
    case 6:
        return QStringLiteral("09");
    default:
        return {};
    }
}

// "T" becomes "S" and "L" becomes "A". Only "A" accounts go on to get I051 and I155 lines, so any
// other flag, which gives an empty text here, keeps an account out of the balances.
QString TfrmCT_Escrituracao_Contabil_Digital::Tipo_da_Conta(const QString &Lancamento_ou_Totalizadora)
{
    const QString flag = Lancamento_ou_Totalizadora.trimmed();
    if (flag == QLatin1String("T"))
        return QStringLiteral("S");
    if (flag == QLatin1String("L"))
        return QStringLiteral("A");
    return {};
}

QString TfrmCT_Escrituracao_Contabil_Digital::Numero_do_Lancamento(qint64 ID_Lote, qint64 Identificador_Lancto, const QDate &Data)
{
    // Batch, identifier and date are joined in fixed widths: batch 7, identifier 123 on 31/12/2014
    // gives "07", "0000000123" and "20141231" in one run of 20 digits. These are the values the
    // journal query groups by, so the number follows from the entry itself and comes out the same
    // when the file is generated again.
    return Completar_Zeros_Esquerda(QString::number(ID_Lote), 2) + Completar_Zeros_Esquerda(QString::number(Identificador_Lancto), 10)
           + Data.toString(QStringLiteral("yyyyMMdd"));
}

// A balance is held as positive on the account's own side, so a negative one has turned to the
// other side: type "C" with -50 is reported as "D". A zero balance is not negative and keeps the
// account's own side. A type other than C or D gives an empty text.
QString TfrmCT_Escrituracao_Contabil_Digital::Indicador_do_Saldo(const QString &Tipo, const vx::Decimal &Saldo)
{
    if (Tipo == QLatin1String("C"))
        return Saldo.isNegative() ? QStringLiteral("D") : QStringLiteral("C");
    if (Tipo == QLatin1String("D"))
        return Saldo.isNegative() ? QStringLiteral("C") : QStringLiteral("D");
    return {};
}

QStringList TfrmCT_Escrituracao_Contabil_Digital::Saldos_I155(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos,
                                                              const vx::Decimal &Creditos)
{
    // Credits raise a "C" account and debits lower it; for any other type it is the reverse. Type
    // "C" with 100 at the start, debits of 150 and credits of 30 ends at 100 + 30 - 150 = -20. The
    // amounts go out without sign as 100, 150, 30 and 20, and the sides say "C" at the start and
    // "D" at the end.
    const vx::Decimal final_ = Tipo == QLatin1String("C") ? Inicial + Creditos - Debitos : Inicial + Debitos - Creditos;
    return {Arquivo_SPED::Valor(Inicial.abs()), Indicador_do_Saldo(Tipo, Inicial),  Arquivo_SPED::Valor(Debitos.abs()),
            Arquivo_SPED::Valor(Creditos.abs()), Arquivo_SPED::Valor(final_.abs()), Indicador_do_Saldo(Tipo, final_)};
}

bool TfrmCT_Escrituracao_Contabil_Digital::Verificar_Parametros()
{
    // Returns false in every case, so that a check can show its message, place the focus and
    // refuse in one return statement. The first check that fails ends the method, and the user
    // sees one message at a time.
    auto recusar = [](const QString &mensagem, QWidget *foco = nullptr) {
        vx::information(mensagem);
        if (foco)
            foco->setFocus();
        return false;
    };
    if (fneArquivo_a_Ser_Gerado->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
    if (edtPeriodo_Inicial->isEmpty() || edtPeriodo_Final->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o período inicial e final de geração do arquivo"), edtPeriodo_Inicial);
    // Both dates are known to be filled by now. Equal dates pass, so a period of one day is
    // accepted.
    if (edtPeriodo_Final->date() < edtPeriodo_Inicial->date())
        return recusar(QStringLiteral("Período selecionado inválido"), edtPeriodo_Final);
    if (rgForma_Escrituracao_Contabil->itemIndex() < 0)
        return recusar(QStringLiteral("Obrigatório selecionar a Forma de Escrituração Contábil"));
    if (edtNumero_Ordem_Instrumento_Escrituracao->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o numero de Ordem"), edtNumero_Ordem_Instrumento_Escrituracao);
    if (edtNatureza_Livro->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Natureza do Livro"), edtNatureza_Livro);
    if (edtData_Arquivamento_Atos_Constitutivos->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Data de Arquivamento dos Atos Constitutivos"), edtData_Arquivamento_Atos_Constitutivos);
    if (edtData_Arquivamento_Ato_Convencao->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Data de Arquivamento dos Atos de Convenção"), edtData_Arquivamento_Ato_Convencao);
    if (edtData_de_Encerramento_do_Exercicio_Social->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Data de Encerramento do Exercício Social"),
                       edtData_de_Encerramento_do_Exercicio_Social);
    // The two flags are not opposites: the first means at least one of name and registration is
    // missing, the second that at least one is filled. With just the name filled both are true, so
    // the form is refused whether the indicator is 1 or 0.
    const bool auditorVazio = edtNome_Auditor->text().trimmed().isEmpty() || edtRegistro_Auditor->text().trimmed().isEmpty();
    const bool auditorInformado = !edtNome_Auditor->text().trimmed().isEmpty() || !edtRegistro_Auditor->text().trimmed().isEmpty();
    const QString auditoria = codigo(cboxIndicador_Entidade_Sujeita_Auditoria_Independente);
    if (auditoria == QLatin1String("1") && auditorVazio)
        return recusar(QStringLiteral("Para empresa sujeita a auditoria independente é obrigatório informar nome e registro do Auditor!"), edtNome_Auditor);
    if (auditoria == QLatin1String("0") && auditorInformado)
        return recusar(QStringLiteral("Para empresa Não sujeita a auditoria independente não pode ser informado nome e registro do Auditor!"),
                       edtNome_Auditor);
    return true;
}

void TfrmCT_Escrituracao_Contabil_Digital::btnProcessarClick()
{
    // The counters are emptied before the form is checked, so a refused click does not leave an
    // earlier run's numbers on screen.
    Totais_.clear();
    Totais_Blocos_.clear();
    Total_Arquivo_ = 0;
    Atualizar_Totalizadores();
    if (!Verificar_Parametros())
        return;
    // The block writers read the period and the version from these members, not from the editors,
    // so the whole file uses one period even if an editor changes while the run lets events
    // through. They must be set before Gerar_Arquivo starts.
    Periodo_Inicial = edtPeriodo_Inicial->date();
    Periodo_Final = edtPeriodo_Final->date();
    Versao = Versao_do_Layout(Periodo_Inicial);
    // A further file needs the window opened again; the button stays off while the run lets
    // other clicks through.
    fneArquivo_a_Ser_Gerado->setEnabled(false);
    rgForma_Escrituracao_Contabil->setEnabled(false);
    // The name is read once: the message below shows it as typed, while the generation gets it
    // with the separators Qt expects.
    const QString nome = fneArquivo_a_Ser_Gerado->text().trimmed();
    // The temporary files are gone when this returns or throws.
    if (!Executar_Geracao(btnProcessar, [&] { Gerar_Arquivo(QDir::fromNativeSeparators(nome)); }))
        return;
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso"));
}

// Works in two passes, because the opening and closing terms carry the file's total line count,
// which is known only after the last line. The first pass writes them with 0 to a work file; the
// second copies that file line by line and fills in the total.
void TfrmCT_Escrituracao_Contabil_Digital::Gerar_Arquivo(const QString &Caminho)
{
    // The work file beside the target, removed by name when this goes, whatever the outcome.
    QTemporaryFile reserva(QFileInfo(Caminho).absoluteDir().filePath(QStringLiteral("ECDTMP000.XXXXXX")));
    if (!reserva.open())
        throw vx::TextFileOutputError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(reserva.fileTemplate(), reserva.errorString()));
    const QString trabalho = reserva.fileName();
    // The open made the file under a unique name; it is closed here so that TextFileOutput can
    // write to that path. The object has to outlive both passes, since its destructor is what
    // removes the file.
    reserva.close();

    // Arquivo_ points at a local of the inner block. When a writer throws, the assignment that
    // clears the pointer is skipped, and this destructor does it instead; otherwise the next
    // Atualizar_Totalizadores would read an object that no longer exists.
    struct Sem_Arquivo {
        TfrmCT_Escrituracao_Contabil_Digital *w;
        ~Sem_Arquivo() { w->Arquivo_ = nullptr; }
    } sem_arquivo{this};
    Piscando piscando(TmrPiscando, lblProcessando);
    {
        // The inner block ends the writer's life before the same file is opened for reading below.
        vx::TextFileOutput saida(trabalho);
        Arquivo_SPED arquivo(saida);
        Arquivo_ = &arquivo;
        Atualizar_Totalizadores();
        Escrever_Bloco_0(arquivo);
        Escrever_Bloco_I(arquivo);
        Escrever_Bloco_J(arquivo);
        Escrever_Bloco_9(arquivo);
        // This refresh must come while Arquivo_ is still set: it copies the final counts into the
        // window, where they remain after arquivo is gone.
        Atualizar_Totalizadores();
        Arquivo_ = nullptr;
        saida.commit();
    }

    QFile lido(trabalho);
    if (!lido.open(QIODevice::ReadOnly))
        throw vx::TextFileOutputError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(trabalho, lido.errorString()));
    QStringList linhas = vx::decode(lido.readAll(), vx::Charset::Windows1252).split(QStringLiteral("\r\n"));
    lido.close();
    // The last line ends with a line break too, so the split leaves an empty text after it. Kept,
    // it would be written as an extra blank line that the total does not count.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    const int total = Total_Registros_Arquivo();
    // The target is first opened here, once the first pass is complete, so an error while the
    // blocks are written leaves a file already under that name as it was.
    vx::TextFileOutput final_(Caminho);
    for (const QString &linha : linhas)
        final_.writeLine(Linha_com_Total(linha, total));
    final_.commit();
}

void TfrmCT_Escrituracao_Contabil_Digital::Escrever(Arquivo_SPED &Arquivo, const QString &Registro, const QStringList &Campos)
{
    // The record is written first and the counters are refreshed after it, so the screen includes
    // the line just added. A record sent straight to Arquivo would still be counted there, but
    // would show only with the next refresh.
    Arquivo.Escrever_Registro(Registro, Campos);
    Atualizar_Totalizadores();
}

void TfrmCT_Escrituracao_Contabil_Digital::Encerrar_Bloco(Arquivo_SPED &Arquivo, QChar Bloco)
{
    // The closing line counts itself.
    Escrever(Arquivo, QString(Bloco) + QStringLiteral("990"), {Contagem(Arquivo.Total_Linhas_Bloco(Bloco) + 1)});
}

void TfrmCT_Escrituracao_Contabil_Digital::Montar_Lista_Empresas()
{
    // Must run before the company, balance and journal queries, which all take Lista_Empresas as
    // their filter. The box is checked and disabled by the constructor, so the list is asked for
    // with true.
    Lista_Empresas = Montar_Lista_Empresas_do_Grupo(cdsPG_Empresa, cbTodas_Filiais->isChecked());
}

// ---- Block 0: opening and identification (its records up to 0007 come before the list)

void TfrmCT_Escrituracao_Contabil_Digital::Escrever_Bloco_0(Arquivo_SPED &Arquivo)
{
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    // Fields are told apart by position alone, so one without a value still has to be added as an
    // empty text. Inserting or dropping an entry shifts all that follow.
    QStringList campos = {QStringLiteral("LECD"),
                          Arquivo_SPED::Data(Periodo_Inicial),
                          Arquivo_SPED::Data(Periodo_Final),
                          Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)).trimmed(),
                          Retornar_CNPJ_Empresa(frmMain->Empresa_Atual).trimmed(),
                          Retornar_Sigla_Estado_Empresa_Atual(),
                          Retornar_Inscricao_Estadual_Terceiro(proprio),
                          Retornar_Codigo_Municipio_IBGE_Terceiro(proprio),
                          Retornar_Inscricao_Municipal_Terceiro(proprio).trimmed(),
                          QString()};
    // The start year sets the record's length: the ten common fields plus one blank make 11 up to
    // 2013, eight further fields make 18 for 2014, and the closing "N" makes 19 from 2015 on.
    if (Periodo_Inicial.year() <= 2013) {
        campos << QString();
    } else {
        campos << QStringLiteral("0") << codigo(cboxIndicador_de_Existencia_de_NIRE) << codigo(cboxIndicador_de_Finalidade_da_Escrituracao)
               << edtHash_Escrituracao_Substituida->text().trimmed() << edtNIRE_Escrituracao_Substituida->text().trimmed()
               << codigo(cboxIndicador_Entidade_Sujeita_Auditoria_Independente) << codigo(cboxIndicador_Tipo_de_ECD) << QString();
        if (Periodo_Inicial.year() >= 2015)
            campos << QStringLiteral("N");
    }
    Escrever(Arquivo, QStringLiteral("0000"), campos);
    Escrever(Arquivo, QStringLiteral("0001"), {QStringLiteral("0")});
    Montar_Lista_Empresas();
    Abrir_Empresas();
    for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next())
        Escrever(Arquivo, QStringLiteral("0007"), {Campo_Texto(cdsPG_Empresa, "Sigla_Estado"), Campo_Texto(cdsPG_Empresa, "Inscricao_Estadual_Empresa")});
    cdsPG_Empresa.first();
    Encerrar_Bloco(Arquivo, QLatin1Char('0'));
}

void TfrmCT_Escrituracao_Contabil_Digital::Abrir_Empresas()
{
    // The companies of the list with entries in the range, else those with any entry.
    const QString sentenca = QStringLiteral(
        "Select E.ID_Empresa, E.Inscricao_Estadual_Empresa, S.Sigla_Estado, E.Razao_Social_Empresa, E.CNPJ_Empresa,"
        " IsNull(E.Registro_Junta_Comercial, '') as Registro_Junta_Comercial, M.Nome_Municipio  From PG_Empresa E"
        "  Left Join PG_Estado S On S.ID_Pais = E.ID_Pais and S.Codigo_Estado = E.Codigo_Estado"
        "  Left Join PG_Municipio M On M.ID_Pais = E.ID_Pais and M.Codigo_Estado = E.Codigo_Estado and M.ID_Municipio = E.ID_Municipio"
        "  Where E.ID_Empresa In (%1)    and Exists (Select 1 From CT_Lancamento L  Where L.ID_Empresa = E.ID_Empresa%2)"
        "  Order By E.CNPJ_Empresa");
    // This text takes the %2 place inside the Exists. With an empty text there, as in the second
    // attempt, the subquery accepts an entry of any date. Both attempts sort by CNPJ, which
    // therefore decides the company whose row feeds the opening term.
    const QString datas = QStringLiteral("    and L.Data_do_Lancamento >= %1    and L.Data_do_Lancamento <= %2")
                              .arg(vx::sqlDate(Periodo_Inicial), vx::sqlPeriodEnd(Periodo_Final));
    Reabrir_Tabela(cdsPG_Empresa, sentenca.arg(Lista_Empresas, datas));
    if (cdsPG_Empresa.isEmpty())
        Reabrir_Tabela(cdsPG_Empresa, sentenca.arg(Lista_Empresas, QString()));
}

// ---- Block I: book, chart, balances and entries

QString TfrmCT_Escrituracao_Contabil_Digital::Centro_Custo_Geral(qint64 ID_Empresa)
{
    // Each company is asked for once and its answer kept, an empty one included. Escrever_Bloco_I
    // clears the map when it starts, so a change made between runs is seen.
    auto it = Centros_Custo_.find(ID_Empresa);
    if (it == Centros_Custo_.end())
        it = Centros_Custo_.insert(ID_Empresa, Retornar_Codigo_Centro_Custo_Geral(ID_Empresa));
    return it.value();
}

void TfrmCT_Escrituracao_Contabil_Digital::Carregar_Balancete()
{
    // Cleared before the request, so that a command that fails does not leave an earlier period's
    // balances behind.
    RxMDBalancete_Patrimonial.clear();
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("processar_balancete_patrimonial"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("empresas_a_serem_filtradas"), Lista_Empresas);
    // The year and month come from the start of the period, while the two dates below give its
    // full range. For 01/01/2014 to 31/12/2014 the request carries year 2014 and month 1.
    Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), vx::sqlNumber(Periodo_Inicial.year()));
    Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), vx::sqlNumber(Periodo_Inicial.month()));
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_inicial"), Periodo_Inicial.toString(QStringLiteral("dd/MM/yyyy")));
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_final"), Periodo_Final.toString(QStringLiteral("dd/MM/yyyy")));
    RxMDBalancete_Patrimonial = Processar_Balancete(pedido);
    // Without balances the file would have no chart and no balances.
    if (RxMDBalancete_Patrimonial.empty())
        Interromper_Arquivo(QStringLiteral("Não existem saldos contábeis para o período informado."));
}

void TfrmCT_Escrituracao_Contabil_Digital::Escrever_Bloco_I(Arquivo_SPED &Arquivo)
{
    const QString inicio = Arquivo_SPED::Data(Periodo_Inicial), fim = Arquivo_SPED::Data(Periodo_Final);
    // The same two dates are prepared twice: inicio and fim in the file's own format, de and ate
    // as SQL values. They are not interchangeable.
    const QString de = vx::sqlDate(Periodo_Inicial), ate = vx::sqlPeriodEnd(Periodo_Final);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    Centros_Custo_.clear();

    Escrever(Arquivo, QStringLiteral("I001"), {QStringLiteral("0")});
    Escrever(Arquivo, QStringLiteral("I010"), {rgForma_Escrituracao_Contabil->value(), Versao});

    // The opening term from the first company row; its 0 is the line-count field.
    const QString cnpj = Campo_Texto(cdsPG_Empresa, "CNPJ_Empresa").trimmed();
    // The registration number is filled only when the NIRE indicator is 1, and stays blank
    // otherwise even if the company has one. An empty CNPJ in the company row is replaced by that
    // of the current company's own third-party record.
    QStringList termo = {QStringLiteral("TERMO DE ABERTURA"),
                         edtNumero_Ordem_Instrumento_Escrituracao->text().trimmed(),
                         edtNatureza_Livro->text().trimmed(),
                         QStringLiteral("0"),
                         Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)),
                         codigo(cboxIndicador_de_Existencia_de_NIRE) == QLatin1String("1") ? Campo_Texto(cdsPG_Empresa, "Registro_Junta_Comercial")
                                                                                            : QString(),
                         cnpj.isEmpty() ? Retornar_CNPJ_CPF_Terceiro(proprio) : Campo_Texto(cdsPG_Empresa, "CNPJ_Empresa"),
                         Arquivo_SPED::Data(edtData_Arquivamento_Atos_Constitutivos->date()),
                         Arquivo_SPED::Data(edtData_Arquivamento_Ato_Convencao->date()),
                         Remover_Acentos(Campo_Texto(cdsPG_Empresa, "Nome_Municipio"))};
    // From 2014 the term gains the date the fiscal year ends, as an eleventh field. It goes at the
    // end, so the line count stays the fourth field in all layouts and Linha_com_Total finds it.
    if (Periodo_Inicial.year() >= 2014)
        termo << Arquivo_SPED::Data(edtData_de_Encerramento_do_Exercicio_Social->date());
    Escrever(Arquivo, QStringLiteral("I030"), termo);

    // Both loads come before the loops below: the balances say which accounts are written and in
    // what order, and the chart supplies their group, type and parent. Without any balance the run
    // ends here.
    Carregar_Balancete();
    Plano_.Carregar(cdsCT_Plano_Conta, frmMain->Empresa_Atual);
    // An account the chart does not hold has no group, and stops the run as such.
    const auto plano = [this](const QString &ID_Conta_Contabil) {
        const Plano_de_Contas_Arquivo::Conta *conta = Plano_.Procurar(ID_Conta_Contabil);
        return conta ? *conta : Plano_de_Contas_Arquivo::Conta{};
    };
    const QString centro_custo = Centro_Custo_Geral(frmMain->Empresa_Atual);
    for (const Linha_Balancete &linha : RxMDBalancete_Patrimonial) {
        const Plano_de_Contas_Arquivo::Conta conta = plano(linha.ID_Conta_Contabil);
        const QString natureza = Natureza_da_Conta(conta.Grupo);
        if (natureza.isEmpty())
            Interromper_Arquivo(QStringLiteral("A conta contábil %1 não pertence a um grupo de contas de 1 a 6; corrija o Plano de Contas.")
                            .arg(linha.ID_Conta_Contabil));
        const QString tipo = Tipo_da_Conta(conta.Lancamento_ou_Totalizadora);
        Escrever(Arquivo, QStringLiteral("I050"),
                 {QStringLiteral("01012007"), natureza, tipo, QString::number(Nivel_da_Conta(linha.ID_Conta_Contabil)),
                  Codigo_da_Conta(linha.ID_Conta_Contabil), conta.Totalizadora.isEmpty() ? QString() : Codigo_da_Conta(conta.Totalizadora),
                  Remover_Acentos(linha.Descricao_Conta_Contabil)});
        // Totalling accounts are finished with their I050 line; the referenced account below
        // concerns posting accounts only.
        if (tipo != QLatin1String("A"))
            continue;
        // The closing account has no referenced account.
        Reabrir_Tabela(cdsCT_Plano_Conta_Referencial,
                       QStringLiteral("Select RTrim(A.ECD_COD_CTA_REF) as ECD_COD_CTA_REF, P.ID_CT_Forma_Tributacao  From CT_Plano_Conta A"
                                      "  Inner Join CT_Parametro P On P.ID_Empresa = A.ID_Empresa"
                                      "  Where A.ID_Empresa = %1    and A.ID_Conta_Contabil = %2"
                                      "    and A.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Encerramento, '')    and A.ECD_COD_CTA_REF Is Not Null")
                           .arg(empresa, vx::sqlText(linha.ID_Conta_Contabil)));
        // No row means the account has no referenced code or is the closing account, and then no
        // I051 is written. The first field is "1" for tax form 1 and "2" for any other value.
        if (!cdsCT_Plano_Conta_Referencial.isEmpty())
            Escrever(Arquivo, QStringLiteral("I051"),
                     {Campo_Inteiro(cdsCT_Plano_Conta_Referencial, "ID_CT_Forma_Tributacao") == 1 ? QStringLiteral("1") : QStringLiteral("2"),
                      centro_custo, Campo_Texto(cdsCT_Plano_Conta_Referencial, "ECD_COD_CTA_REF").trimmed()});
    }

    Abrir_Centros_Custo_Gerais(cdsPG_Centro_Custo, Lista_Empresas);
    for (cdsPG_Centro_Custo.first(); !cdsPG_Centro_Custo.eof(); cdsPG_Centro_Custo.next())
        Escrever(Arquivo, QStringLiteral("I100"),
                 {inicio, Remover_Acentos(Campo_Texto(cdsPG_Centro_Custo, "Codigo_Centro_Custo")).trimmed(),
                  Campo_Texto(cdsPG_Centro_Custo, "Descricao_CC").trimmed()});

    Escrever(Arquivo, QStringLiteral("I150"), {inicio, fim});
    // A second walk over the same balances, so the I155 lines follow the order of the I050 lines.
    // It cannot be merged with the first loop, because the cost centres and the I150 period line
    // stand between the two sets.
    for (const Linha_Balancete &linha : RxMDBalancete_Patrimonial) {
        const Plano_de_Contas_Arquivo::Conta conta = plano(linha.ID_Conta_Contabil);
        if (Tipo_da_Conta(conta.Lancamento_ou_Totalizadora) != QLatin1String("A"))
            continue;
        // Checked before the balances are worked out, because Saldos_I155 would treat an unknown
        // type as a debit account and leave both side indicators empty.
        if (conta.Tipo != QLatin1String("C") && conta.Tipo != QLatin1String("D"))
            Interromper_Arquivo(QStringLiteral("A conta contábil %1 não é de tipo C ou D; corrija o Plano de Contas.").arg(linha.ID_Conta_Contabil));
        Escrever(Arquivo, QStringLiteral("I155"),
                 QStringList{Codigo_da_Conta(linha.ID_Conta_Contabil), centro_custo}
                     + Saldos_I155(conta.Tipo, linha.Saldo_Inicial, linha.Total_de_Debitos, linha.Total_de_Creditos));
    }

    // The journal: one entry per batch, identifier and date; closing entries are batch 7.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select L.ID_Lote, IsNull(L.Identificador_Lancto, 0) as Identificador_Lancto, L.Data_do_Lancamento,"
                                  " Case When L.ID_Lote = 7 Then 'E' Else 'N' End as IND_LCTO, Sum(IsNull(L.Valor_Credito, 0)) as Valor_Lancamento"
                                  "  From CT_Lancamento L  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3"
                                  "  Group By L.ID_Lote, IsNull(L.Identificador_Lancto, 0), L.Data_do_Lancamento"
                                  "  Order By IsNull(L.Identificador_Lancto, 0), L.Data_do_Lancamento, L.ID_Lote")
                       .arg(Lista_Empresas, de, ate));
    // The text is a template filled anew for each entry. Its conditions repeat the journal query's
    // grouping, with a null identifier read as 0 in both, so an entry without identifier still
    // finds its items.
    const QString partidas = QStringLiteral(
        "Select L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0') as Codigo_Centro_Custo, IsNull(L.Valor_Debito, 0) as Valor_Debito,"
        " IsNull(L.Valor_Credito, 0) as Valor_Credito, RTrim(L.Historico_do_Lancamento) as Historico_do_Lancamento  From CT_Lancamento L"
        "  Left Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
        "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento = %2    and L.ID_Lote = %3    and IsNull(L.Identificador_Lancto, 0) = %4"
        "  Order By L.ID_Lancamento");
    for (cdsLancamento_Contabil.first(); !cdsLancamento_Contabil.eof(); cdsLancamento_Contabil.next()) {
        const qint64 lote = Campo_Inteiro(cdsLancamento_Contabil, "ID_Lote");
        const qint64 identificador = Campo_Inteiro(cdsLancamento_Contabil, "Identificador_Lancto");
        // The time of day is kept, because the item query compares the stored value for equality;
        // a bare date would miss entries saved with a time. The file itself gets just the date
        // part.
        const QDateTime data = cdsLancamento_Contabil.fieldByName(QStringLiteral("Data_do_Lancamento"))->asDateTime();
        Escrever(Arquivo, QStringLiteral("I200"),
                 {Numero_do_Lancamento(lote, identificador, data.date()), Arquivo_SPED::Data(data.date()),
                  Arquivo_SPED::Valor(Campo_Valor(cdsLancamento_Contabil, "Valor_Lancamento")), Campo_Texto(cdsLancamento_Contabil, "IND_LCTO")});
        Reabrir_Tabela(cdsPartida_Lancamento,
                       partidas.arg(Lista_Empresas, vx::sqlDateTime(data), vx::sqlNumber(lote), vx::sqlNumber(identificador)));
        for (cdsPartida_Lancamento.first(); !cdsPartida_Lancamento.eof(); cdsPartida_Lancamento.next()) {
            const vx::Decimal debito = Campo_Valor(cdsPartida_Lancamento, "Valor_Debito");
            const vx::Decimal credito = Campo_Valor(cdsPartida_Lancamento, "Valor_Credito");
            // An item has one amount and a side, so the larger of the two values is written: debit
            // 0 and credit 50 gives 50 with "C", debit 80 and credit 0 gives 80 with "D". If both
            // are equal, the amount is the debit value and the side "C".
            const bool credora = credito > debito;
            Escrever(Arquivo, QStringLiteral("I250"),
                     {Codigo_da_Conta(Campo_Texto(cdsPartida_Lancamento, "ID_Conta_Contabil")),
                      Campo_Texto(cdsPartida_Lancamento, "Codigo_Centro_Custo").trimmed(), Arquivo_SPED::Valor(credora ? credito : debito),
                      debito > credito ? QStringLiteral("D") : QStringLiteral("C"), QString(), QString(),
                      Remover_Acentos(Campo_Texto(cdsPartida_Lancamento, "Historico_do_Lancamento")).trimmed(), QString()});
        }
    }

    // The result accounts' balances before closing, from the closing entries.
    Escrever(Arquivo, QStringLiteral("I350"), {fim});
    // The journal's dataset is used again, which is possible because the loop over it has ended.
    // The profit and loss accounts are left out, as they receive the result instead of being
    // closed.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0') as Codigo_Centro_Custo,"
                                  " Sum(IsNull(L.Valor_Debito, 0)) - Sum(IsNull(L.Valor_Credito, 0)) as Saldo_Anterior  From CT_Lancamento L"
                                  "  Left Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa"
                                  "  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
                                  "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3    and L.ID_Lote = 7"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Lucros_do_Exercicio, '')"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Prejuizos_do_Exercicio, '')"
                                  "  Group By L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0')"
                                  "  Order By L.ID_Conta_Contabil, IsNull(C.Codigo_Centro_Custo, '0')")
                       .arg(Lista_Empresas, de, ate));
    for (cdsLancamento_Contabil.first(); !cdsLancamento_Contabil.eof(); cdsLancamento_Contabil.next()) {
        // The sum is debits less credits of the closing entries, which run against the balance
        // they clear, so the side is reversed. An expense account with a debit balance of 500 is
        // closed by a credit of 500: the sum is -500, and the line reports 500 with "D".
        const vx::Decimal saldo = Campo_Valor(cdsLancamento_Contabil, "Saldo_Anterior");
        Escrever(Arquivo, QStringLiteral("I355"),
                 {Codigo_da_Conta(Campo_Texto(cdsLancamento_Contabil, "ID_Conta_Contabil")),
                  Campo_Texto(cdsLancamento_Contabil, "Codigo_Centro_Custo").trimmed(), Arquivo_SPED::Valor(saldo.abs()),
                  saldo.isNegative() ? QStringLiteral("D") : QStringLiteral("C")});
    }
    Encerrar_Bloco(Arquivo, QLatin1Char('I'));
}

int TfrmCT_Escrituracao_Contabil_Digital::Nivel_da_Conta(const QString &ID_Conta_Contabil)
{
    // Plano_ must already be loaded. The level is both returned and stored, so the member holds
    // that of the account asked for last.
    Nivel_Conta_Contabil = Plano_.Nivel(ID_Conta_Contabil);
    return Nivel_Conta_Contabil;
}

// ---- Block J: statement header, closing term, signatories, auditor

void TfrmCT_Escrituracao_Contabil_Digital::Escrever_Bloco_J(Arquivo_SPED &Arquivo)
{
    const QString inicio = Arquivo_SPED::Data(Periodo_Inicial), fim = Arquivo_SPED::Data(Periodo_Final);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // From 2014 the signatories carry e-mail, phone and the CRC's state, number and validity.
    const bool completo = Periodo_Inicial.year() >= 2014;

    Escrever(Arquivo, QStringLiteral("J001"), {QStringLiteral("0")});
    Escrever(Arquivo, QStringLiteral("J005"), {inicio, fim, QStringLiteral("1"), QStringLiteral("CAB_DEM")});
    // The 0 is the line-count field, filled by the final pass.
    Escrever(Arquivo, QStringLiteral("J900"),
             {QStringLiteral("TERMO DE ENCERRAMENTO"), edtNumero_Ordem_Instrumento_Escrituracao->text().trimmed(), edtNatureza_Livro->text().trimmed(),
              Remover_Acentos(Retornar_Razao_Social_Terceiro(Retornar_Terceiro_Empresa_Atual())), QStringLiteral("0"), inicio, fim});

    // The row comes back as a list of texts in the order of the Select, so the indexes below
    // depend on it: 0 is the name, 5 the state's abbreviation and 7 the validity date. A column
    // added in the middle would shift them.
    const QStringList contador = Select_Generico_Linha_SCT(
        QStringLiteral("Select C.Contabilista_Nome, C.Contabilista_CPF, C.Contabilista_CRC, C.Contabilista_EMail, C.Contabilista_Telefone,"
                       " E.Sigla_Estado, C.Contabilista_Numero_Seq_CRC, C.Contabilista_Data_Validade_CRC  From CT_Parametro C"
                       "  Left Join PG_Estado E On E.ID_Pais = C.Contabilista_ID_Pais and E.Codigo_Estado = C.Contabilista_Codigo_Estado"
                       "  Where C.ID_Empresa = ")
        + empresa);
    // value() gives an empty text for an index the list does not have, so this is valid even for
    // an empty reply, which the next line then refuses.
    const QDate validade = data_da_resposta(contador.value(7));
    // An accountant's row is needed for any year, but a missing validity date stops the run only
    // from 2014 on, when the date is part of the record.
    if (contador.isEmpty() || (completo && !validade.isValid())) {
        Interromper_Arquivo(QStringLiteral("Dados do Contabilista não informados nos Parâmetros da Contabilidade!"));
    }
    const auto limpo = [](const QString &t) { return Remover_Acentos(t).trimmed(); };
    QStringList campos = {contador.value(0).trimmed(), limpo(contador.value(1)), QStringLiteral("Contador"), QStringLiteral("900"),
                          limpo(contador.value(2))};
    if (completo)
        campos << limpo(contador.value(3)) << limpo(contador.value(4)) << limpo(contador.value(5)) << limpo(contador.value(6))
               << Arquivo_SPED::Data(validade);
    Escrever(Arquivo, QStringLiteral("J930"), campos);

    const QStringList diretor =
        Select_Generico_Linha_SCT(QStringLiteral("Select Nome_do_Socio_Responsavel, CPF_do_Socio_Responsavel  From PG_Empresa  Where ID_Empresa = ")
                                  + empresa);
    // The same five leading fields as the accountant's line, with the CRC left blank. From 2014
    // five more blanks follow, so both J930 lines have ten fields.
    campos = {diretor.value(0).trimmed(), limpo(diretor.value(1)), QStringLiteral("Diretor"), QStringLiteral("203"), QString()};
    if (completo)
        campos << QString() << QString() << QString() << QString() << QString();
    Escrever(Arquivo, QStringLiteral("J930"), campos);

    // Verificar_Parametros has made sure that with indicator 1 both name and registration are
    // filled. In other cases the record is left out, and block 9 then does not list it either.
    if (codigo(cboxIndicador_Entidade_Sujeita_Auditoria_Independente) == QLatin1String("1"))
        Escrever(Arquivo, QStringLiteral("J935"), {edtNome_Auditor->text().trimmed(), edtRegistro_Auditor->text().trimmed()});
    Encerrar_Bloco(Arquivo, QLatin1Char('J'));
}

// ---- Block 9: the count of each register type, the block's and the file's lines

void TfrmCT_Escrituracao_Contabil_Digital::Escrever_Bloco_9(Arquivo_SPED &Arquivo)
{
    Escrever(Arquivo, QStringLiteral("9001"), {QStringLiteral("0")});
    QStringList tipos;
    // J935 is listed only if it was written; the other types are listed even with a count of zero.
    // The list is completed before the first 9900 line goes out, because its length is itself one
    // of the counts.
    for (const QString &tipo : Registros_Bloco_9())
        if (tipo != QLatin1String("J935") || Arquivo.Total_Registro(tipo) > 0)
            tipos << tipo;
    for (const QString &tipo : tipos) {
        // The file's own count is too low for types still being written, so those are set by hand.
        // There is one 9900 line per listed type: without J935 that makes 44, and 9990 and 9999
        // occur once each. Block 9 then has 1 + 44 + 2 = 47 lines, the number the 9990 line
        // carries.
        int quantidade = Arquivo.Total_Registro(tipo);
        if (tipo == QLatin1String("9900"))
            quantidade = int(tipos.size());
        else if (tipo == QLatin1String("9990") || tipo == QLatin1String("9999"))
            quantidade = 1;
        Escrever(Arquivo, QStringLiteral("9900"), {tipo, Contagem(quantidade)});
    }
    // The 9990 and 9999 lines still to come count in both.
    Escrever(Arquivo, QStringLiteral("9990"), {Contagem(Arquivo.Total_Linhas_Bloco(QLatin1Char('9')) + 2)});
    // The 9990 line has been written and counted by now, so this one adds just itself.
    Escrever(Arquivo, QStringLiteral("9999"), {Contagem(Arquivo.Total_Linhas() + 1)});
}

void TfrmCT_Escrituracao_Contabil_Digital::Atualizar_Totalizadores()
{
    // Without an open file the last copied counts are kept and shown again, which is why the
    // numbers stay on screen after a run has ended.
    if (Arquivo_) {
        Totais_ = Arquivo_->Totais_Registros();
        for (QChar bloco : {QLatin1Char('0'), QLatin1Char('I'), QLatin1Char('J'), QLatin1Char('9')})
            Totais_Blocos_[bloco] = Arquivo_->Total_Linhas_Bloco(bloco);
        Total_Arquivo_ = Arquivo_->Total_Linhas();
    }
    Mostrar_Totalizadores(Totalizadores, Totais_);
}

void registerWindows_UfrmCT_Escrituracao_Contabil_Digital()
{
    vx::registerWindow<TfrmCT_Escrituracao_Contabil_Digital>(QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital"));
}
