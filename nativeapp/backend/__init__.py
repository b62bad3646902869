"""The on-device app's backend: runs on the Move under /opt/bin/python3, standard library only."""
