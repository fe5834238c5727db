import QtQuick
import Pivomark

// The statistics screen of an account without a site: one card that sends
// the user to the page where a site is added.
NoSiteCard {
    objectName: "analytics_no_site_card"
    icon: Icons.chart_line
    message: Tr.t("Ajoutez votre premier site pour suivre ses visiteurs en temps réel.")
}
