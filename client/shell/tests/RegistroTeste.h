#pragma once
// What the window tests share: a logged-in session over their own rows, choosing in a combo
// and in the company dialog as a user does, and reading a column of a dataset. UfrmMain.h: a
// window is opened over session.main(), which needs the whole class.

#include "client/shell/UfrmMain.h"
#include "client/shell/Ufrm_Empresas.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QComboBox>
#include <QDomDocument>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vx::test {

// A session whose server holds the test's rows; servidor() reads one value from it.
class RegistroTeste : public ::testing::Test {
protected:
    explicit RegistroTeste(const QString &fixture, int empresa = 1, int entidade = 1) : session(fixture, empresa, entidade) {}

    QString servidor(const QString &sql) { return session.server.value(sql); }

    // The window W over the session's main window, shown.
    template <class W>
    std::unique_ptr<W> abrir()
    {
        auto w = std::make_unique<W>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The window registered as classe, opened modally as the menu opens it: roteiro drives it,
    // then it is closed.
    template <class W>
    void abrirRegistrada(const QString &classe, const std::function<void(W &)> &roteiro)
    {
        Modals modals;
        modals.expect<W>(classe, [&](W &w) {
            roteiro(w);
            w.reject();
        });
        vx::WindowRegistry::instance().open(classe, nullptr);
    }

    ClientSession session;
    Messages messages;
};

// Picks the listed text and raises activated(), which is what the windows listen to.
inline void escolher(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    if (i < 0)
        fail(QStringLiteral("\"%1\" is not listed by %2").arg(texto, describe(combo)));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Answers the next company dialog with the given row and OK.
inline void scriptCompany(Modals &modals, int row)
{
    modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [=](Tfrm_Empresas &w) {
        selectRow(w.lbox_razao_social_empresa, row);
        click(&w, "btnOk");
    });
}

// Values of one field over the records, in order; the current record is kept.
inline QStringList coluna(vx::ClientDataSet &ds, const QString &campo)
{
    QStringList valores;
    const vx::Bookmark atual = ds.isEmpty() ? vx::kNoBookmark : ds.bookmark();
    for (ds.first(); !ds.eof(); ds.next())
        valores << ds.fieldByName(campo)->asString();
    if (atual != vx::kNoBookmark)
        ds.gotoBookmark(atual);
    return valores;
}

// The "To" of each mail the server was asked to deliver ("email_sender"), in order.
inline QStringList Destinatarios_dos_EMails(TestServer &server)
{
    QStringList para;
    for (const QString &m : server.commandTexts().filter(QStringLiteral("email_sender"))) {
        QDomDocument d;
        d.setContent(m);
        para << d.documentElement().firstChildElement(QStringLiteral("toadress_list")).text();
    }
    return para;
}

// The sentences of the generic selects sent as one command ("select_generico_slf"), in order.
inline QStringList Sentencas_Enviadas(TestServer &server, const char *comando)
{
    QStringList out;
    for (const RecordedCommand &c : server.commands()) {
        QDomDocument doc;
        if (doc.setContent(c.input) && doc.documentElement().tagName() == QLatin1String(comando))
            out << doc.documentElement().firstChildElement(QStringLiteral("sentenca_sql")).text();
    }
    return out;
}

} // namespace vx::test
