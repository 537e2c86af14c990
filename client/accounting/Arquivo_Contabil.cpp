/*
 * Supplies the form pieces, run control and data readers shared by the windows that write
 * accounting files. A run goes through Executar_Geracao; a reader that cannot go on calls
 * Interromper_Arquivo, whose exception ends the run as a plain false, so no error codes are passed
 * up through the calls between. Progress is shown from inside the writing itself: the labels
 * repaint and blink as Mostrar_Totalizadores lets pending events run. Plano_de_Contas_Arquivo must
 * be loaded with Carregar before its lookups, which then work from memory and no longer depend on
 * the dataset's position.
 */
#include "client/accounting/Arquivo_Contabil.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

vx::DirectoryEdit *Montar_Arquivo_a_Ser_Gerado(vx::FormBuilder &Linha, const QString &Nome_do_Grupo, QGroupBox **Grupo)
{
    auto g = Linha.group(Nome_do_Grupo, QStringLiteral("Arquivo a ser gerado"));
    // The group is handed back only when asked for, and qobject_cast gives nullptr should the
    // container not be a QGroupBox.
    if (Grupo)
        *Grupo = qobject_cast<QGroupBox *>(g.container());
    auto *arquivo = g.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a ser gerado"));
    arquivo->setSaveFile(QStringLiteral("Arquivo de Geração da Escrituração Fiscal Digital - EFD"), QStringLiteral("Txt"),
                         QStringLiteral("Arquivo TXT (*.TXT)"));
    arquivo->browseButton()->setToolTip(QStringLiteral("Arquivo de Geração do Sintegra"));
    // The minimum width is measured in the edit's own font, as 40 letters W, so it grows with the
    // font instead of being a fixed number of pixels.
    arquivo->lineEdit()->setMinimumWidth(arquivo->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
    return arquivo;
}

void Montar_Periodo_a_Processar(vx::FormBuilder &Linha, vx::DBDateEdit *&Inicial, vx::DBDateEdit *&Final)
{
    auto linha = Linha.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período a processar")).row();
    Inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edtPeriodo_Inicial"), new vx::DBDateEdit());
    Final = linha.field(QStringLiteral("Final"), QStringLiteral("edtPeriodo_Final"), new vx::DBDateEdit());
}

bool Executar_Geracao(QWidget *Controle, const std::function<void()> &Gerar)
{
    // Pending events run during the writing, so a click on an enabled control could start a second
    // run inside the first one.
    Controle->setEnabled(false);
    try {
        Gerar();
    } catch (const Execucao_Interrompida &) {
        // The user has already read the message when this arrives, so false is enough; this
        // handler has to stand before the catch-all, which would otherwise rethrow the stop as an
        // error.
        Controle->setEnabled(true);
        return false;
    } catch (...) {
        Controle->setEnabled(true);
        // A bare throw passes on the original exception with its own type, so the caller can still
        // tell the errors apart.
        throw;
    }
    Controle->setEnabled(true);
    return true;
}

QTimer *Criar_Temporizador_Piscando(QObject *Dono, QLabel *lblProcessando)
{
    auto *t = new QTimer(Dono);
    t->setObjectName(QStringLiteral("TmrPiscando"));
    t->setInterval(200);
    // The label is also the connection's context object: once it is destroyed Qt drops the
    // connection, and the lambda cannot touch a dead pointer. The timer is left stopped here;
    // Piscando starts it.
    QObject::connect(t, &QTimer::timeout, lblProcessando, [lblProcessando] { lblProcessando->setVisible(!lblProcessando->isVisible()); });
    return t;
}

Piscando::Piscando(QTimer *Temporizador, QLabel *Rotulo) : Temporizador_(Temporizador), Rotulo_(Rotulo)
{
    // The label starts visible and the first tick, 200 ms later, hides it. Ticks are delivered
    // only while events are processed, so a long stretch without a counter refresh leaves the
    // label as it stands.
    Temporizador_->start();
    Rotulo_->setVisible(true);
}

Piscando::~Piscando()
{
    // Once the timer is stopped no later tick can show the label again after it is hidden. As a
    // destructor this also runs when an exception unwinds the run.
    Temporizador_->stop();
    Rotulo_->setVisible(false);
}

void Mostrar_Totalizadores(const QMap<QString, QLabel *> &Rotulos, const QMap<QString, int> &Totais)
{
    // The labels lead, not the totals: a type missing from Totais reads as 0, and a total without
    // a label is passed over. A count of 7 under the key I200 reads "Registro I200: 00000007".
    for (auto it = Rotulos.cbegin(); it != Rotulos.cend(); ++it)
        it.value()->setText(QStringLiteral("Registro ") + it.key() + QStringLiteral(": ")
                            + Formatar_Valor_Zeros_Esquerda(double(Totais.value(it.key())), 8, 0));
    QCoreApplication::processEvents();
}

QString Campo_Texto(vx::ClientDataSet &Tabela, const char *Nome) { return Tabela.fieldByName(QString::fromLatin1(Nome))->asString(); }
qint64 Campo_Inteiro(vx::ClientDataSet &Tabela, const char *Nome) { return Tabela.fieldByName(QString::fromLatin1(Nome))->asInteger(); }
vx::Decimal Campo_Valor(vx::ClientDataSet &Tabela, const char *Nome) { return Tabela.fieldByName(QString::fromLatin1(Nome))->asDecimal(); }

void Interromper_Arquivo(const QString &Mensagem)
{
    // The message must be shown before the throw, because Execucao_Interrompida carries no text
    // for the code that catches it.
    vx::information(Mensagem);
    throw Execucao_Interrompida{};
}

QString Montar_Lista_Empresas_do_Grupo(vx::ClientDataSet &cdsPG_Empresa, bool Todas_Filiais)
{
    if (!Todas_Filiais)
        return QString::number(frmMain->Empresa_Atual);
    Reabrir_Tabela(cdsPG_Empresa, QStringLiteral("Select ID_Empresa  From PG_Empresa  Where ID_Empresa_Grupo ="
                                                 " (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = %1)")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    QStringList ids;
    // Companies 3 and 7 give "3, 7", a text that can stand inside In (...), as
    // Abrir_Centros_Custo_Gerais uses its list.
    for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next())
        ids << QString::number(cdsPG_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
    return ids.join(QStringLiteral(", "));
}

QString Retornar_Codigo_Centro_Custo_Geral(qint64 ID_Empresa)
{
    // The left join keeps the parameter row even when no general cost centre matches, and IsNull
    // then turns the missing code into '0'.
    const QString codigo = Select_Generico_Valor_SCT(QStringLiteral("Select IsNull(C.Codigo_Centro_Custo, '0')  From CT_Parametro P"
                                                                    "  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
                                                                    "  Where P.ID_Empresa = %1")
                                                         .arg(vx::sqlNumber(ID_Empresa)))
                               .trimmed();
    // Covers what IsNull does not: an answer that is empty once trimmed, such as a blank code.
    return codigo.isEmpty() ? QStringLiteral("0") : codigo;
}

void Abrir_Centros_Custo_Gerais(vx::ClientDataSet &cdsPG_Centro_Custo, const QString &Lista_Empresas)
{
    // Distinct is needed because several companies may name the same centre; the inner join leaves
    // out companies without one. The list must hold at least one id, since "In ()" is not valid
    // SQL.
    Reabrir_Tabela(cdsPG_Centro_Custo, QStringLiteral("Select Distinct C.Codigo_Centro_Custo, C.Descricao_CC  From CT_Parametro P"
                                                      "  Inner Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
                                                      "  Where P.ID_Empresa In (%1)  Order By C.Codigo_Centro_Custo")
                                           .arg(Lista_Empresas));
}

std::vector<Linha_Balancete> Processar_Balancete(const QDomDocument &Pedido)
{
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCT, Pedido);
    // Stored before the refusal is tested, so the main window holds the latest reply even when the
    // run stops on the next step.
    frmMain->Resultado_XML = resposta.Xml;
    if (!resposta.Aceito())
        Interromper_Arquivo(resposta.Recusa);
    const auto filho = [](const QDomElement &e, const char *nome) { return e.firstChildElement(QString::fromLatin1(nome)).text(); };
    const auto valor = [&filho](const QDomElement &e, const char *nome) {
        // Points are taken as thousands separators and removed, so "1.234,56" is parsed as
        // "1234,56"; the decimals must therefore come after a comma. Text that cannot be parsed
        // counts as zero.
        return vx::strToDecimalDef(filho(e, nome).remove(QLatin1Char('.')), vx::Decimal());
    };
    std::vector<Linha_Balancete> linhas;
    // The braces fill Linha_Balancete by position, and its first four members are all texts: a
    // changed order here or in the struct would still compile and put values in the wrong columns.
    if (!resposta.Texto.trimmed().isEmpty())
        for (QDomElement e = resposta.Xml.documentElement().firstChildElement(QStringLiteral("dados_do_balancete")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("dados_do_balancete")))
            linhas.push_back({filho(e, "id_conta_contabil").trimmed(), filho(e, "descricao_conta_contabil").trimmed(),
                              filho(e, "tipo_de_conta_contabil").trimmed(), filho(e, "lancamento_ou_totalizadora").trimmed(),
                              valor(e, "saldo_inicial"), valor(e, "total_de_debitos"), valor(e, "total_de_creditos")});
    // A stable sort keeps accounts whose codes compare equal in the order of the reply.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha_Balancete &a, const Linha_Balancete &b) {
        return QString::compare(a.ID_Conta_Contabil, b.ID_Conta_Contabil, Qt::CaseInsensitive) < 0;
    });
    return linhas;
}

void Plano_de_Contas_Arquivo::Carregar(vx::ClientDataSet &cdsCT_Plano_Conta, qint64 ID_Empresa)
{
    Empresa_ = ID_Empresa;
    // Emptied first, so a second call replaces the chart instead of mixing two companies'
    // accounts.
    Contas_.clear();
    Reabrir_Tabela(cdsCT_Plano_Conta, QStringLiteral("Select ID_Conta_Contabil, IsNull(ID_Plano_Conta_Grupo, 0) as ID_Plano_Conta_Grupo,"
                                                     " Lancamento_ou_Totalizadora, ID_Conta_Totalizadora, Tipo_de_Conta_Contabil"
                                                     "  From CT_Plano_Conta  Where ID_Empresa = ")
                                          + vx::sqlNumber(ID_Empresa));
    const auto texto = [&cdsCT_Plano_Conta](const char *nome) { return cdsCT_Plano_Conta.fieldByName(QString::fromLatin1(nome))->asString().trimmed(); };
    // Codes are trimmed here and again in Procurar, so padding blanks never prevent a match. If
    // two rows trim to the same code, the later one replaces the earlier.
    for (cdsCT_Plano_Conta.first(); !cdsCT_Plano_Conta.eof(); cdsCT_Plano_Conta.next())
        Contas_.insert(texto("ID_Conta_Contabil"), {cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Plano_Conta_Grupo"))->asInteger(),
                                                    texto("Lancamento_ou_Totalizadora"), texto("ID_Conta_Totalizadora"),
                                                    texto("Tipo_de_Conta_Contabil")});
}

const Plano_de_Contas_Arquivo::Conta *Plano_de_Contas_Arquivo::Procurar(const QString &ID_Conta_Contabil) const
{
    // The pointer leads into the hash itself and is good only until the next Carregar. Unlike the
    // order of the balance lines, this match is case-sensitive.
    auto it = Contas_.constFind(ID_Conta_Contabil.trimmed());
    return it == Contas_.constEnd() ? nullptr : &it.value();
}

const Plano_de_Contas_Arquivo::Conta &Plano_de_Contas_Arquivo::Exigir(const QString &ID_Conta_Contabil) const
{
    const Conta *conta = Procurar(ID_Conta_Contabil);
    // Interromper_Arquivo does not return, so the dereference below is reached only with an
    // account found.
    if (!conta)
        Interromper_Arquivo(QStringLiteral("A conta contábil %1 não está cadastrada no Plano de Contas da empresa %2; corrija o Plano de Contas.")
                                .arg(ID_Conta_Contabil.trimmed())
                                .arg(Empresa_));
    return *conta;
}

// Climbs from the account through its totalling accounts, counting each code met: 110 totalled by
// 11, itself totalled by 1, gives level 3. An empty code gives 0.
int Plano_de_Contas_Arquivo::Nivel(const QString &ID_Conta_Contabil) const
{
    int nivel = 0;
    QSet<QString> vistas;
    QString conta = ID_Conta_Contabil.trimmed();
    while (!conta.isEmpty()) {
        // Without this test a circular chain would never end. If A is totalled by B and B by A,
        // the third step meets A again and stops the run.
        if (vistas.contains(conta))
            Interromper_Arquivo(
                QStringLiteral("A conta contábil %1 está numa cadeia de contas totalizadoras que volta à conta %2; corrija o Plano de Contas.")
                    .arg(ID_Conta_Contabil, conta));
        vistas.insert(conta);
        ++nivel;
        const Conta *c = Procurar(conta);
        // A code the chart does not hold ends the climb, but it has already been counted as a
        // level.
        conta = c ? c->Totalizadora : QString();
    }
    return nivel;
}
